/*
 * Fades the glow in and out and, if the web settings allow it, scales the picture along with it.
 * `Init` reads that setting once and must run before `Show` for scaling to happen.
 */
#include "table/seat/PlayerBacklight.h"

#include "core/Managers.h"
#include "core/WebSettingsManager.h"
#include "engine/Node.h"
#include "engine/draw/Graphic.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

constexpr float kGlowAlpha = 75 / 255.0f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void PlayerBacklight::Init() {
    _scaleEnabled = Managers::WebSettings().IsAvatarScalingEnabled();
    SetDefaultState();
}

void PlayerBacklight::Show() {
    BacklightGO->SetActive(true);
    FadeTo(kGlowAlpha, MaxScale);
}

void PlayerBacklight::Hide() {
    FadeTo(0, BaseScale);
    // Appended rather than joined, so the glow is switched off only after its fade has finished.
    _sequence.Append(Activate(BacklightGO, false));
}

void PlayerBacklight::SetDefaultState() {
    _sequence.Kill();
    Backlight->SetColor(kWhite.WithAlpha(0));
    BacklightGO->SetActive(false);
    AvatarRect->SetLocalScale(BaseScale);
}

void PlayerBacklight::FadeTo(float alpha, float scale) {
    _sequence = NewSequence().Join(Fade(Backlight, alpha, kFadeSeconds));
    if (_scaleEnabled) _sequence.Join(Scale(AvatarRect, scale, kFadeSeconds));
}

}  // namespace tavik
