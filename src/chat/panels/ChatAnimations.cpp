/*
 * Moves a chat panel between closed, open and minimised, and keeps the blur, the block over the
 * table and the restore button in step with it. The two flags change at once, while the visible
 * change runs in the single timeline `_sequence`. Opening and restoring both go through
 * CoverTable, which replaces that timeline, so their own tweens have to be inserted after it.
 */
#include "chat/panels/ChatAnimations.h"

#include "core/audio/Sound.h"
#include "core/ui/screen/BlurHelper.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

constexpr float kSeconds = 1.0f / 6;
constexpr float kUnblurSeconds = 1.0f / 12;
constexpr float kOpeningScale = 0.8f;
constexpr float kStripScale = 0.7f;
/// The strip stands right of the centre so that it leaves the top seat's picture in view.
constexpr float kStripX = 120;
constexpr float kBalanceHiddenY = 58;
constexpr float kBalanceDelay = 0.25f;

void PlayClip(const std::string& clip) {
    if (!clip.empty()) sound::Play(clip);
}

}  // namespace

void ChatAnimations::Show() {
    if (_isOpen) return Maximize();
    Open();
    PlayClip(OpenClip);
    Container->SetLocalScale(kOpeningScale);
    ContainerGroup->SetAlpha(0);
    // Joins the timeline that Open has just started, so the card grows in while the backdrop
    // blurs.
    _sequence.Insert(0,
                     Together(Scale(Container, 1, kSeconds), Fade(ContainerGroup, 1, kSeconds)).Ease(ease::InOutCubic));
}

void ChatAnimations::ShowImmediately() {
    _isOpen ? Maximize() : Open();
}

void ChatAnimations::Hide() {
    if (_isOpen) HideImmediately();
}

void ChatAnimations::HideImmediately() {
    // Comes first, so that a minimising still under way does not run its callback and bring up the
    // restore button of a closed panel.
    _sequence.Kill();
    _isOpen = _isMinimized = false;
    BlurHelper->SetBlurred(false);
    GamePlayBlock->SetActive(false);
    Container->SetActive(false);
}

void ChatAnimations::Minimize() {
    if (!_isOpen || _isMinimized) return;
    _isMinimized = true;
    ButtonsGroup->Interactable = false;
    // An opening may have been cut off halfway; this puts the container at full size and opacity
    // before the card shrinks.
    ShowContainer();

    // Half of the canvas's extra height, scaled like the strip, is added. On a canvas 200 units
    // taller than the reference, a TopPoint of 552 gives 552 + 100 * 0.7 = 622.
    const float top = TopPoint + (CanvasRect->Size().y - Screen::kMenuUnits.y) / 2 * kStripScale;
    _sequence = NewSequence()
                    .Join(SlideX(Container2, kStripX, kSeconds))
                    .Join(SlideY(Container2, top, kSeconds))
                    .Join(Scale(Container2, kStripScale, kSeconds))
                    .Join(Fade(ButtonsGroup, 0, kSeconds))
                    .Join(SlideY(Balance, kBalanceHiddenY, kSeconds))
                    .Join(BlurHelper->Blur(false, kUnblurSeconds))
                    .InsertCallback(kUnblurSeconds, [this] {
                        // Runs once the blur is gone, halfway through the slide; until then the
                        // block keeps taps off the table.
                        MaximizeButton->SetActive(true);
                        GamePlayBlock->SetActive(false);
                        PlayClip(CloseClip);
                    });
}

void ChatAnimations::Maximize() {
    if (!_isMinimized) return;
    _isMinimized = false;
    CoverTable();
    _sequence.Insert(0, Together(SlideX(Container2, 0, kSeconds), SlideY(Container2, 0, kSeconds),
                                 Scale(Container2, 1, kSeconds), Fade(ButtonsGroup, 1, kSeconds)));
}

void ChatAnimations::Open() {
    _isOpen = true;
    // A panel closed while minimised has left its card small and off centre with the controls
    // faded out, so each opening resets them.
    Container2->SetLocalScale(1).SetAnchoredPosition({});
    ButtonsGroup->SetAlpha(1);
    CoverTable();
}

void ChatAnimations::CoverTable() {
    _shownAt = App().Time().Time();
    ButtonsGroup->Interactable = true;
    GamePlayBlock->SetActive(true);
    MaximizeButton->SetActive(false);
    ShowContainer();
    // Starts hidden, as the slide that brings it in begins only after kBalanceDelay.
    if (Balance) Balance->SetAnchoredY(kBalanceHiddenY);
    _sequence =
        NewSequence().Join(BlurHelper->Blur(true, kSeconds)).Insert(kBalanceDelay, SlideY(Balance, 0, kSeconds));
}

void ChatAnimations::ShowContainer() {
    Container->SetLocalScale(1).SetActive(true);
    ContainerGroup->SetAlpha(1);
}

}  // namespace tavik
