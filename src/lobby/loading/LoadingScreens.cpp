/*
 * Runs the loading overlays and the texts shown on them. LounchLoading starts the animator, whose
 * states then call LoadScene, HideLoadingScreen and OnHideLoadingScreenComplete in that order. One
 * app-wide reference marks the overlay that is on its way out of the scene.
 */
#include "lobby/loading/LoadingScreens.h"

#include "core/Managers.h"
#include "core/scenes/TScenesManager.h"
#include "engine/draw/Label.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Localize.h"

namespace tavik {
namespace {

constexpr float kLeastProgressStep = 0.01f;
constexpr float kFlightDistance = 140, kFlightSeconds = 0.3f, kReadingSeconds = 1.3f;

/// The overlay that has been launched and has not yet changed the scene.
Ref<LoadingOverlay>& Leaving() {
    return App().State<Ref<LoadingOverlay>>();
}

std::string RandomTerm(std::string_view prefix, int count) {
    // Terms are numbered from 1, as in "HintsAndPhrases/LoadingScreen/Hint1".
    return fmt::format("HintsAndPhrases/LoadingScreen/{}{}", prefix, 1 + App().Dice().Range(0, count));
}

}  // namespace

void LoadingScreenFlyingText::Run() {
    ChangeText();
    Node& node = Label->SetAlpha(0).Owner().SetActive(true).SetAnchoredX(kFlightDistance);
    const auto fly = [&](float x, float alpha) {
        return Together(SlideX(node, x, kFlightSeconds), Fade(Label, alpha, kFlightSeconds));
    };
    _animation = Play(Chain(fly(0, 1), Wait(kReadingSeconds), fly(-kFlightDistance, 0).Ease(ease::InQuad)));
    // Each finished flight starts the next with a newly drawn phrase, until Stop kills the
    // sequence.
    _animation.OnComplete([this] { Run(); });
}

void LoadingScreenFlyingText::Stop() {
    _animation.Kill();
    Label->SetActive(false);
}

void LoadingScreenFlyingText::ChangeText() {
    Say(*Label, RandomTerm("FlyPhrase_", PhrasesCount));
}

void TipsAndAdviceLabel::UpdateLabel() {
    Say(*AdviceLabel, RandomTerm("Hint", AdviceCount));
}

void LoadingOverlay::LounchLoading() {
    SetActive(true);
    Leaving() = this;
    Animator->SetTrigger("show");
}

bool LoadingOverlay::IsLeavingTheScene() {
    return static_cast<bool>(Leaving());
}

void LoadingOverlay::LoadScene() {
    // Cleared before the load, so that IsLeavingTheScene is false for the new scene although this
    // overlay lives on in it to fade out.
    Leaving() = nullptr;
    Owner().KeepAcrossScenes();
    Managers::Scenes().LoadScene(Destination());
}

void LoadingOverlay::HideLoadingScreen() {
    Animator->SetTrigger("hide");
}

void LoadingOverlay::OnHideLoadingScreenComplete() {
    Owner().Destroy();
}

std::string_view LoadingScreenLogic::Destination() const {
    return scenes::kGamePlay;
}

void LoadingScreenLogic::Update() {
    // The last value starts at -100, so the first update writes the bar and label even at 0.
    if (std::abs(ProgressBarValue - _lastProgressBarValue) <= kLeastProgressStep) return;
    Slider->SetFillAmount(ProgressBarValue / 100);
    // The text is held between 1 and 100, so an empty bar reads "1%".
    SliderLabel->SetText(fmt::format("{}%", std::lrint(std::clamp(ProgressBarValue, 1.0f, 100.0f))));
    _lastProgressBarValue = ProgressBarValue;
}

}  // namespace tavik
