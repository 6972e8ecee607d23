/*
 * Fades a popup's content and backdrop in and out, and scales the content as it appears. The
 * animations share `_sequence`, which holds the latest one, so that it can be completed or killed
 * at once.
 */
#include "core/ui/popups/WarningPopupAnimation.h"

#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Graphic.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

constexpr float kStartScale = 0.8f;

}  // namespace

void WarningPopupAnimation::ShowImmediately() {
    Show();
    // `Show` has switched the nodes on and set the starting values; completing the sequence takes
    // alpha and scale straight to their final ones.
    _sequence.Complete();
}

void WarningPopupAnimation::Show() {
    _sequence = Play(Appear().Ease(ease::InOutCubic));
}

void WarningPopupAnimation::Hide() {
    // The nodes go off only when the fade has ended, or it would not be seen.
    _sequence = Play(Disappear().OnComplete([this] { SetShown(false); }));
}

void WarningPopupAnimation::HideImmediately() {
    _sequence.Kill();
    SetShown(false);
}

Tween WarningPopupAnimation::Appear() {
    SetActive(true);
    SetShown(true);
    if (Blackout) Blackout->SetColor(kClear);
    // Taps are let in again here, because `Disappear` shut them out and a popup may be shown more
    // than once.
    ContentGroup->SetAlpha(0).BlocksRaycasts = true;
    ContentRect->SetLocalScale(kStartScale);
    return Together(Fade(Blackout, _alpha, _duration), Fade(ContentGroup, 1, _duration),
                    Scale(ContentRect, 1, _duration));
}

Tween WarningPopupAnimation::Disappear() {
    ContentGroup->BlocksRaycasts = false;  // a second tap must not press a button of what is fading away
    return Together(Fade(ContentGroup, 0, _durationHide), Fade(Blackout, 0, _durationHide))
        .Delay(_delayHide)
        .Ease(ease::InOutCubic);
}

void WarningPopupAnimation::SetShown(bool shown) {
    ContentRect->SetActive(shown);
    if (Blackout) Blackout->SetActive(shown);
}

}  // namespace tavik
