/*
 * Fades a backdrop from clear to half-opaque black in 0.2 seconds and back, and deactivates its
 * node only after the fade-out, which would otherwise not be seen.
 */
#include "core/ui/popups/BlackoutAnimator.h"

#include "engine/Node.h"
#include "engine/draw/Graphic.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

constexpr float kShownAlpha = 0.5f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void BlackoutAnimator::Show() {
    Blackout->SetColor(kClear).SetActive(true);
    _sequence = Play(Tint(Blackout, kBlack.WithAlpha(kShownAlpha), kFadeSeconds));
}

void BlackoutAnimator::Hide() {
    _sequence = Play(Chain(Tint(Blackout, kClear, kFadeSeconds), Activate(Blackout->Owner(), false)));
}

}  // namespace tavik
