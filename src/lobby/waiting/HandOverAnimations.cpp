/*
 * Plays the change from waiting screen to loading screen on a timeline counted in sixtieths of a
 * second. ShowLoading starts two tweens side by side, one moving the blocks and one filling the
 * progress bar. The bar's chain calls _onLoadScene, and the block sequence ends in HideScreen,
 * which slides the screen off and calls _onComplete.
 */
#include "lobby/waiting/HandOverAnimations.h"

#include "core/ui/screen/CameraScaler.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Graphic.h"
#include "engine/motion/Tweens.h"
#include "lobby/loading/LoadingScreens.h"

namespace tavik {
namespace {

constexpr float kFrame = 1.0f / 60;

}  // namespace

void HandOverAnimations::OnEnable() {
    FlyingText->Stop();
}

void HandOverAnimations::ShowLoading(Callback<> onLoadScene, Callback<> onComplete) {
    _onLoadScene = std::move(onLoadScene);
    _onComplete = std::move(onComplete);
    const float heightScale = CameraScaler::HeightExpandScale();

    // The fading groups stop taking input at once, not when they have faded out.
    TopGroup->Interactable = TopGroup->BlocksRaycasts = HintsGroup->BlocksRaycasts = false;
    Players1Rect->SetAnchoredY(1.8f);
    Players2Rect->SetAnchoredY(1.62f);
    LoadingRect->SetAnchoredPosition({0, -kLoadingHeight});

    _sequence = NewSequence()
                    .Ease(ease::Smooth)
                    .Insert(0, Fade(TopGroup, 0, 30 * kFrame))
                    .Insert(0, Fade(HintsGroup, 0, 30 * kFrame))
                    .Insert(14 * kFrame, SlideY(Players1Rect, 82 * heightScale, 30 * kFrame))
                    .Insert(20 * kFrame, SlideY(Players2Rect, 66 * heightScale, 30 * kFrame))
                    .Insert(32 * kFrame, SlideY(LoadingRect, 0, 21 * kFrame))
                    .InsertCallback(250 * kFrame, [this] { HideScreen(); });
    Play(FillBar().Ease(ease::Smooth));
}

Tween HandOverAnimations::FillBar() {
    const auto fill = [bar = Progressbar](float to, float frames) {
        return To([bar] { return bar->FillAmount(); }, [bar](float amount) { bar->SetFillAmount(amount); }, to,
                  frames * kFrame);
    };
    Progressbar->SetFillAmount(0);
    // The steps add up in frames: the scene load comes after 32 + 43 + 34 = 109, about 1.8
    // seconds, and the bar is full at 248, just before HideScreen runs at 250.
    return Chain(Wait(32 * kFrame), fill(0.128f, 43), Call([this] { FlyingText->Run(); }), fill(0.158f, 34),
                 Call([this] { _onLoadScene(); }), fill(0.386f, 39), fill(0.488f, 52), fill(1, 48));
}

void HandOverAnimations::HideScreen() {
    const Tween leave = SlideX(RootRect, -CameraScaler::GetWidhtInUnitExpand(), 20 * kFrame).Ease(ease::Smooth);
    // After 35 frames of waiting and 20 of sliding, _onComplete comes about 305 frames from the
    // start.
    _sequence = Play(Chain(Wait(35 * kFrame), leave, Call([this] { _onComplete(); })));
}

}  // namespace tavik
