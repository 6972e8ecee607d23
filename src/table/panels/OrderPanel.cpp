/*
 * Lets the player pick a bid from a row of buttons whose index is the bid itself. Show starts the
 * reveal, sets up each button and words the prompt; a press reaches Order, which raises Ordered
 * and then calls Hide. The reveal hands over to an endless arrow swing in the same _sequence, so
 * Hide can stop either one.
 */
#include "table/panels/OrderPanel.h"

#include "base/Algorithms.h"
#include "core/audio/Sound.h"
#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Button.h"

namespace tavik {
namespace {

constexpr float kFingerDelay = 0.2f;
constexpr float kRevealSeconds = 19.0f / 60;
constexpr float kArrowDelay = 0.15f;
constexpr float kArrowDropSeconds = 10.0f / 60;
constexpr float kArrowSwingSeconds = 50.0f / 60;
constexpr float kArrowHigh = 36;
constexpr float kArrowMiddle = 24;

}  // namespace

std::string OrderText(int order) {
    return order == 0 ? "-" : std::to_string(order);
}

void OrderPanel::Show(int lengthDestribution, std::span<const int> ordersAvailable, std::string_view screenName,
                      int tutorialOrder) {
    sound::Play("order panel open");
    ShowAnimation();

    const bool isTutorial = tutorialOrder >= 0;
    TutorialFinger->SetActive(false);
    if (isTutorial) Invoke(&OrderPanel::ActivateTutorialFinger, kFingerDelay);

    // For a deal of 3 with 0, 1 and 3 available, bid 2 is denied: it gets the stop mark and is
    // named in the prompt. Bids from 4 up are beyond the deal, so they are greyed and not
    // interactable but do not count as denied. If several were denied, only the highest would be
    // marked.
    int forbidden = -1;
    for (int bid = 0; bid < CountOf(Buttons); ++bid) {
        const bool inDeal = bid <= lengthDestribution;
        const bool denied = inDeal && !Includes(ordersAvailable, bid);
        if (denied) forbidden = bid;
        if (bid == tutorialOrder) _tutorialButton = Buttons[bid];
        Buttons[bid]->SetInteractable(inDeal);
        Buttons[bid]->SetEnabled(!denied && (!isTutorial || bid == tutorialOrder));
        Digits[bid]->SetColor(inDeal ? EnabledDigit : DisabledDigit);
        StopCircles[bid]->SetActive(false);
    }

    if (forbidden < 0) {
        MainLabel->SetText(Translate("GamePlay/Elements/OrderPanel/GoOrder", screenName));
        return;
    }
    StopCircles[forbidden]->SetActive(true);
    MainLabel->SetText(Translate("GamePlay/Elements/OrderPanel/GoOrderExcept2", screenName, OrderText(forbidden)));
}

void OrderPanel::Hide() {
    // Otherwise a finger still waiting for its delay would appear after the panel has closed.
    CancelInvoke();
    TutorialFinger->SetActive(false);
    _sequence.Kill();
    Lock->SetActive(false);
    Container->SetActive(false);
}

void OrderPanel::Order(int value) {
    Ordered.Raise(value);
    Hide();
}

void OrderPanel::ActivateTutorialFinger() {
    // Only by now are the buttons sure to have been laid out.
    if (_tutorialButton) TutorialFinger->SetActive(true).SetPosition(_tutorialButton->Owner().Position());
}

// Opens the sheet from height 0 at its full width. The arrow starts at 0.15 seconds and drops for
// 10 frames, so it lands at frame 19, just as the sheet reaches its height.
void OrderPanel::ShowAnimation() {
    const float width = MaskRect->SizeDelta().x;
    Lock->SetActive(true);
    Container->SetActive(true);
    MaskRect->SetSizeDelta({width, 0});
    Arrow->SetActive(false).SetAnchoredY(kArrowHigh);
    _sequence = NewSequence()
                    .Insert(0, Resize(MaskRect, {width, kHeight}, kRevealSeconds))
                    .Insert(kArrowDelay, Chain(Activate(Arrow, true), SlideY(Arrow, 0, kArrowDropSeconds)))
                    .Ease(ease::Smooth)
                    .OnComplete([this] { ArrowAnimation(); });
}

void OrderPanel::ArrowAnimation() {
    Arrow->SetAnchoredY(0);
    _sequence = NewSequence()
                    .Append(SlideY(Arrow, kArrowHigh, kArrowSwingSeconds))
                    .Append(SlideY(Arrow, kArrowMiddle, kArrowSwingSeconds))
                    .Ease(ease::Smooth)
                    .Loops(Tween::kForever);
}

}  // namespace tavik
