#include "results/sheet/ScoreListAnimations.h"

#include "core/audio/Sound.h"
#include "core/ui/kit/Pieces.h"
#include "core/ui/screen/BlurHelper.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

constexpr float kClosedY = -800, kGoneY = -1000;
constexpr float kSlideSeconds = 0.333f, kBlurSeconds = 0.5f, kQuickSeconds = 0.083f;
constexpr float kCloseButtonDelay = 0.25f, kHideDelay = 0.33f;
constexpr float kSwitchSeconds = 0.3f, kSwitchLag = 0.016f;
constexpr float kSwitchHeight = 72, kInnerInset = 70, kPanelPeek = 52;

/// A taller screen enlarges the panel; this keeps a length the same beside the rest of the interface.
float Unscaled(float length) {
    return length / CameraScaler::HeightExpandScale();
}

float SwitchTopY() {
    return -Unscaled(kSwitchHeight / 2);
}

float SwitchBottomY() {
    return Unscaled(kSwitchHeight / 2) - CameraScaler::ReferenceHeightInUnit;
}

float PanelBottomY() {
    return Unscaled(kPanelPeek) - CameraScaler::ReferenceHeightInUnit;
}

}  // namespace

void ScoreListAnimations::Show() {
    sound::Play("score list open");
    GameLock->SetActive(true);
    Container->SetAnchoredPosition({0, kClosedY}).SetActive(true);
    Restart()
        .Insert(0, SlideY(Container, 0, kSlideSeconds))
        .Insert(0, BlurHelper->Blur(true, kBlurSeconds).Ease(ease::OutQuad))
        .Insert(kCloseButtonDelay, Activate(ButtonClose, true));
}

void ScoreListAnimations::Hide() {
    sound::Play("score list close");
    GameLock->SetActive(false);
    ButtonClose->SetActive(false);
    Restart()
        .Insert(0, SlideY(Container, kClosedY, kSlideSeconds))
        .Insert(0, BlurHelper->Blur(false, kQuickSeconds).Ease(ease::OutQuad))
        .Insert(kHideDelay, Activate(Container, false));
}

void ScoreListAnimations::HideImmediately() {
    GameLock->SetActive(false);
    _sequence.Kill();
    Container->SetAnchoredPosition({0, kGoneY});
    BlurHelper->SetBlurred(false);
}

void ScoreListAnimations::ShowForPodium() {
    sound::Play("score list open");
    const Vec2 inset{0, -Unscaled(kInnerInset)};
    Container2->SetAnchoredPosition(inset).SetSizeDelta(inset);
    GameLock->SetActive(true);
    BackgroundForPodium->SetActive(true);
    // The sheet may go back and forth over the podium from now on.
    ui::KeepFelt();
    ButtonClose->SetActive(false);
    PutSwitchAtBottom();
    BackToPodiumButton->SetActive(true);
    // A press may have cut the switch's own fade short.
    BackToPodiumButtonGroup->SetAlpha(1);
    Container->SetAnchoredPosition({0, PanelBottomY()}).SetActive(true);
    Restart()
        .Insert(0, SlideY(Container, 0, kSwitchSeconds))
        .Insert(kSwitchLag, SlideY(BackToPodiumButton, SwitchTopY(), kSwitchSeconds))
        .OnComplete([this] { SetCaption(true); });
}

void ScoreListAnimations::HideForPodium() {
    sound::Play("score list close");
    GameLock->SetActive(true);
    BackToPodiumButton->SetActive(true);
    Restart()
        .Insert(0, SlideY(BackToPodiumButton, SwitchBottomY(), kSwitchSeconds))
        .Insert(kSwitchLag, SlideY(Container, PanelBottomY(), kSwitchSeconds))
        .OnComplete([this] {
            Container->SetActive(false);
            PutSwitchAtBottom();
        });
}

void ScoreListAnimations::ShowBackBottomButton(float delay) {
    BackToPodiumButton->SetActive(false);
    PutSwitchAtBottom();
    BackToPodiumButtonGroup->SetAlpha(0);
    Restart()
        .Insert(delay, Activate(BackToPodiumButton, true))
        .Insert(delay, Fade(BackToPodiumButtonGroup, 1, kQuickSeconds));
}

Tween ScoreListAnimations::Restart() {
    return _sequence = NewSequence().Ease(ease::Smooth);
}

void ScoreListAnimations::PutSwitchAtBottom() {
    BackToPodiumButton->SetSizeDelta({0, Unscaled(kSwitchHeight)}).SetAnchoredPosition({0, SwitchBottomY()});
    SetCaption(false);
}

void ScoreListAnimations::SetCaption(bool sheetInFront) {
    ShowResultsLabel->SetActive(sheetInFront);
    ShowScoreLabel->SetActive(!sheetInFront);
}

}  // namespace tavik
