/*
 * Shows a backdrop behind popups as a blur or as plain darkness, depending on the quality level.
 * `SetBlurred` and `Blur` change only the inputs, and `LateUpdate` carries them to whichever
 * graphic is in use. `Start` takes up the current quality and follows its changes; without a
 * quality manager, the blur stays in use.
 */
#include "core/ui/screen/BlurHelper.h"

#include <cmath>

#include "core/Managers.h"
#include "core/device/QualityManager.h"
#include "engine/Node.h"
#include "engine/draw/BlurImage.h"
#include "engine/draw/Shape.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

constexpr float kOpenIteration = 1, kOpenSize = 0.5f, kOpenBlackout = 0.5f;
constexpr Color kBlurTint{0.58f, 0.62f, 0.66f};

}  // namespace

void BlurHelper::SetBlurred(bool blurred) {
    IterationValue = blurred ? kOpenIteration : 0;
    SizeValue = blurred ? kOpenSize : 0;
    BlackoutValue = blurred ? kOpenBlackout : 0;
}

Tween BlurHelper::Blur(bool blurred, float seconds) {
    // The tween runs on after this method returns, so the inner lambdas hold copies of `self` and
    // `input`. Once `self` is empty, they read 0 and write nothing.
    const auto move = [&, self = Ref(*this)](float BlurHelper::*input, float open) {
        const auto set = [=](float value) {
            if (self) *self.*input = value;
        };
        return To([=] { return self ? *self.*input : 0; }, set, blurred ? open : 0, seconds);
    };
    return Together(move(&BlurHelper::IterationValue, kOpenIteration), move(&BlurHelper::SizeValue, kOpenSize),
                    move(&BlurHelper::BlackoutValue, kOpenBlackout));
}

void BlurHelper::Start() {
    if (auto* quality = Managers::Find<QualityManager>()) {
        quality->QualityChanged.Subscribe(*this, &BlurHelper::OnQualityChanged);
        OnQualityChanged(quality->GetQuality());
    }
}

void BlurHelper::LateUpdate() {
    // The last values start out empty, so the first frame counts as a change even when the input
    // is 0. Later the backdrop is switched only when its input moves, which lets `EnableBlur` and
    // `DisableBlur` hold until then.
    const bool iterationChanged = std::exchange(_lastIterationValue, IterationValue) != IterationValue;
    const bool blackoutChanged = std::exchange(_lastBlackoutValue, BlackoutValue) != BlackoutValue;
    if (_blurEnabled) {
        if (iterationChanged) SetBackdropActive(IterationValue > 0);
        // The strength is a whole number: an open panel's 1 × 4.05 rounds to 4, and halfway there
        // 2.025 rounds to 2.
        BlurGO->SetStrength(static_cast<int>(std::nearbyint(IterationValue * IterationMax)));
        // Doubled, so that an open panel's 0.5 makes the blurred picture fully opaque, while the
        // plain blackout below uses 0.5 as it is.
        BlurGO->SetAlpha(Clamp01(BlackoutValue * 2 * BlurAlphaMultiplier));
    } else if (BlackoutImage) {
        if (blackoutChanged) SetBackdropActive(BlackoutValue > 0);
        BlackoutImage->SetAlpha(BlackoutValue);
    }
}

void BlurHelper::OnQualityChanged(int level) {
    // `Backdrop` chooses by `_blurEnabled`, so the old graphic must be read and switched off
    // before the flag changes. The new one then takes over its visibility.
    const bool wasShown = Backdrop() && Backdrop()->Owner().IsActive();
    SetBackdropActive(false);
    _blurEnabled = level == QualityManager::kTopQuality;
    SetBackdropActive(wasShown);
}

Graphic* BlurHelper::Backdrop() const {
    return _blurEnabled ? BlurGO.Get() : BlackoutImage.Get();
}

void BlurHelper::SetBackdropActive(bool active) const {
    if (const Graphic* backdrop = Backdrop()) backdrop->SetActive(active);
}

BlurHelper& BuildBlurBackdrop(Node& parent) {
    Node& root = parent.AddChild("Backdrop").Stretch();
    auto& helper = root.Add<BlurHelper>();
    helper.BlurGO = root.AddChild("Blur").Stretch().SetActive(false).Add<BlurImage>();
    helper.BlurGO->SetColor(kBlurTint.WithAlpha(0));
    helper.BlackoutImage = root.AddChild("Blackout").Stretch().SetActive(false).Add<Shape>(kClear);
    return helper;
}

}  // namespace tavik
