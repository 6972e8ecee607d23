/*
 * Shows and hides popups together with a blur of the scene behind them. In `BlurPopupAnim2` the
 * animated calls store their tween in `_sequence`, and the immediate ones kill it before they set
 * the end state, so that a running tween cannot overwrite it.
 */
#include "core/ui/popups/BlurPopupAnim.h"

#include "core/audio/Sound.h"
#include "core/ui/screen/BlurHelper.h"
#include "engine/Node.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

constexpr float kBlurInSeconds = 1.0f / 6;
constexpr float kBlurOutSeconds = 1.0f / 12;
constexpr float kDropHeight = 640;
constexpr float kDropOvershoot = -50;
constexpr float kDropSeconds = 1.0f / 6;
constexpr float kSettleSeconds = 1.0f / 12;

}  // namespace

void BlurPopupAnim2::ShowImmediately() {
    _sequence.Kill();
    Container->SetAnchoredPosition({}).SetActive(true);
    BlurHelper->SetBlurred(true);
}

void BlurPopupAnim2::Show() {
    Container->SetAnchoredPosition({}).SetActive(true);
    sound::Play(OpenClip);
    _sequence = NewSequence().Join(BlurHelper->Blur(true, kBlurInSeconds));
}

void BlurPopupAnim2::Hide() {
    Container->SetActive(false);
    sound::Play(CloseClip);
    _sequence = Play(BlurHelper->Blur(false, kBlurOutSeconds));
}

void BlurPopupAnim2::HideImmediately() {
    _sequence.Kill();
    Container->SetActive(false);
    BlurHelper->SetBlurred(false);
}

void BlurPopupAnim::Show() {
    // The base call comes first because it resets the position and makes the sequence that the
    // drop joins. The container then goes from 640 to -50 in 1/6 second and back to 0 in 1/12,
    // while the blur takes 1/6.
    BlurPopupAnim2::Show();
    Container->SetAnchoredY(kDropHeight);
    _sequence.Join(Chain(SlideY(Container, kDropOvershoot, kDropSeconds), SlideY(Container, 0, kSettleSeconds)));
}

void BlurWarningPopupAnim::Show() {
    BlurHelper->SetBlurred(true);
    _sequence = Play(Appear().Ease(ease::Linear));
}

void BlurWarningPopupAnim::Hide() {
    _sequence =
        Play(Together(Disappear(), BlurHelper->Blur(false, kBlurOutSeconds)).OnComplete([this] { SetShown(false); }));
}

void BlurWarningPopupAnim::HideImmediately() {
    WarningPopupAnimation::HideImmediately();
    BlurHelper->SetBlurred(false);
}

}  // namespace tavik
