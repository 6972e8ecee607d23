/*
 * Animates the game menu: its buttons drop in over a blurred table, and a panel for settings or
 * the store grows out of its button and shrinks back into it. `_sequence` holds the current
 * animation and `_isOpen` tells whether the backdrop may act. Closing goes one level at a time,
 * from panel to buttons and from buttons to the table, while `HideImmediately` jumps to the closed
 * state and also ends the animated `Hide`.
 */
#include "table/hud/GameMenuAnimations.h"

#include "core/ui/CurveTimeline.h"
#include "core/ui/screen/BlurHelper.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

// `UpdateState` indexes this by container, so there may be no more button containers than heights.
constexpr float kRowHeights[] = {193.2f, 64.7f, -63.1f, -223};
constexpr float kRaisedHeight = 1136 * 0.6666f;
constexpr float kDropSeconds = 0.1667f;
/// The lowest button drops first and rises last.
constexpr float kTopDropDelay = 0.1333f;
constexpr float kStagger = 0.0333f;
constexpr float kPanelSeconds = 0.2f;

bool IsShown(const GameMenuAnimations::Panel& panel) {
    return panel.Content->Owner().IsActive();
}

void RevealContent(const GameMenuAnimations::Panel& panel) {
    panel.Content->SetAlpha(0).SetActive(true);
}

}  // namespace

void GameMenuAnimations::UpdateState() {
    for (std::size_t i = 0; i < ButtonContainers.size(); ++i) {
        ButtonContainers[i]->SetAnchoredPosition({0, kRowHeights[i]});
    }
}

void GameMenuAnimations::Show() {
    UpdateState();
    _isOpen = true;
    Container->SetActive(true);
    ContainerGroup->SetAlpha(1).BlocksRaycasts = true;
    RaycastBlock->SetActive(true);
    ClearBlur();

    const Easing dropIn = ease::Bezier(0.002f, 0, 0.154f, 1.2f);
    const Easing fadeIn = ease::Bezier(1, 0, 0.954f, 0.78f);
    _sequence = NewSequence().Insert(0, Blur(1));
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        // Button 0 starts at 0.1333 and button 3 at about 0.0334. A sixth button would get a
        // negative start.
        const float start = kTopDropDelay - kStagger * static_cast<float>(i);
        Buttons[i]->SetAnchoredY(kRaisedHeight);
        ButtonGroups[i]->SetAlpha(0);
        _sequence.Insert(start, SlideY(Buttons[i], 0, kDropSeconds).Ease(dropIn))
            .Insert(start, Fade(ButtonGroups[i], 1, kDropSeconds).Ease(fadeIn));
    }
}

void GameMenuAnimations::Hide() {
    // Cleared at the start, so that a click on the backdrop during the animation does not begin it
    // again.
    _isOpen = false;
    RaycastBlock->SetActive(false);
    ContainerGroup->BlocksRaycasts = false;

    const Easing riseOut = ease::Bezier(0.537f, -0.2f, 0.58f, 0.58f);
    const Easing fadeOut = ease::Bezier(0.18f, 0.31f, 0.646f, 0.77f);
    // A panel may have been cut short while it shrank.
    _sequence = NewSequence().Insert(0, Blur(0)).OnComplete([this] { HideImmediately(); });
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        const float start = kStagger * static_cast<float>(i);
        _sequence.Insert(start, SlideY(Buttons[i], kRaisedHeight, kDropSeconds).Ease(riseOut))
            .Insert(start, Fade(ButtonGroups[i], 0, kDropSeconds).Ease(fadeOut));
    }
}

// Works from any state: the sequence is killed before the blur is cleared, or it would go on
// writing blur values, and both panels are put away whether shown or not.
void GameMenuAnimations::HideImmediately() {
    _isOpen = false;
    _sequence.Kill();
    RaycastBlock->SetActive(false);
    ClearBlur();
    Container->SetActive(false);
    Conceal(Settings);
    Conceal(Store);
}

void GameMenuAnimations::OnClickBlackout() {
    if (!_isOpen) return;
    if (IsShown(Settings)) return HideSettings();
    if (IsShown(Store)) return HideStore();
    Hide();
}

// The key is ignored while an animation plays, whereas a click on the backdrop is not.
void GameMenuAnimations::Back() {
    if (!_sequence.IsPlaying()) OnClickBlackout();
}

void GameMenuAnimations::Update() {
    if (Input::Current().WasKeyPressed("Escape")) Back();
}

void GameMenuAnimations::ShowSettings() {
    SettingsBackButton->SetActive(true);
    Grow(Settings);
}

void GameMenuAnimations::ShowSettingsImmediately() {
    // Without it, neither the backdrop nor the back key could ever close the panel.
    _isOpen = true;
    Container->SetActive(true);
    // The group starts transparent and without clicks because the panel opens with no menu behind
    // it; `Shrink` later fades the buttons in and lets them take clicks.
    ContainerGroup->SetAlpha(0).BlocksRaycasts = false;
    RaycastBlock->SetActive(true);
    SettingsBackButton->SetActive(false);
    // Closing the panel leads to the buttons, which an earlier `Hide` has left out of sight.
    for (const auto& button : Buttons) button->SetAnchoredY(0);
    for (const auto& group : ButtonGroups) group->SetAlpha(1);
    Settings.Backgroud->SetActive(true).SetAnchoredPosition(kPanelPosition).SetSizeDelta(Settings.OpenSize);
    RevealContent(Settings);
    _sequence = NewSequence().Join(Fade(Settings.Content, 1, kPanelSeconds)).Join(Blur(1));
}

void GameMenuAnimations::Grow(const Panel& panel) {
    // Brings a running animation to its end first, because the panel starts from the button's
    // position and a button still dropping would give a wrong one.
    _sequence.Complete();
    ContainerGroup->BlocksRaycasts = false;
    panel.Backgroud->SetActive(true).SetSizeDelta(kButtonSize).SetPosition(Buttons[panel.Button]->Position());
    RevealContent(panel);
    _sequence = NewSequence()
                    .Append(Fade(ContainerGroup, 0, kPanelSeconds))
                    .Join(Slide(panel.Backgroud, kPanelPosition, kPanelSeconds))
                    .Join(Resize(panel.Backgroud, panel.OpenSize, kPanelSeconds))
                    .Append(Fade(panel.Content, 1, kPanelSeconds));
}

// Plays `Grow` backwards: the content fades out as the buttons return, then the panel shrinks onto
// its button. The buttons take clicks again only when this is over. The callback keeps a reference
// to `panel`, so it must be given a panel that outlives the sequence, as the members do.
void GameMenuAnimations::Shrink(const Panel& panel) {
    Container->SetActive(true);
    _sequence = NewSequence()
                    .Append(Fade(ContainerGroup, 1, kPanelSeconds))
                    .Join(Fade(panel.Content, 0, kPanelSeconds))
                    .Append(Move(panel.Backgroud, Buttons[panel.Button]->Position(), kPanelSeconds))
                    .Join(Resize(panel.Backgroud, kButtonSize, kPanelSeconds))
                    .OnComplete([this, &panel] {
                        Conceal(panel);
                        ContainerGroup->BlocksRaycasts = true;
                    });
}

void GameMenuAnimations::Conceal(const Panel& panel) {
    panel.Backgroud->SetActive(false);
    panel.Content->SetActive(false);
    // The warning may be unset, and goes away with either panel.
    if (WarningSettings) WarningSettings->SetActive(false);
}

void GameMenuAnimations::ClearBlur() {
    BlurHelper->BlackoutValue = BlurHelper->IterationValue = BlurHelper->SizeValue = 0;
}

// Moves the three blur inputs from their current values to `share` of their full ones: 1 leads to
// 0.25, 1 and 0.5, and 0 clears them all.
Tween GameMenuAnimations::Blur(float share) {
    const auto change = [&](float tavik::BlurHelper::*input, float full) {
        return To([this, input] { return (*BlurHelper).*input; },
                  [this, input](float value) { (*BlurHelper).*input = value; }, full * share, kDropSeconds);
    };
    return Together(change(&tavik::BlurHelper::BlackoutValue, 0.25f), change(&tavik::BlurHelper::IterationValue, 1),
                    change(&tavik::BlurHelper::SizeValue, 0.5f));
}

}  // namespace tavik
