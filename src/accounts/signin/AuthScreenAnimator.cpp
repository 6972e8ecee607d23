/*
 * Builds one tween sequence for each request and keeps it in `_sequence`. Opening or closing a
 * form first checks that nothing is playing, then compares the request with `_open`, and adds its
 * steps to the sequence that Begin has just started. Registration counts as open from the
 * beginning, so the scene has to start with that form showing.
 */
#include "accounts/signin/AuthScreenAnimator.h"

#include "base/Log.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/Node.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

constexpr float kFrame = 0.04f;
constexpr float kFormSlide = 10 * kFrame;
constexpr float kListSlide = 14 * kFrame;
constexpr float kListHiddenX = 100, kListShownX = -100;
constexpr float kFieldsAsideX = -200;

}  // namespace

void AuthScreenAnimator::HideBoth() {
    log::Info("Profile HideBoth");
    Begin().Join(HideLogin()).Join(HideRegistration()).Join(HideRecover()).OnComplete([this] { SetActive(false); });
}

void AuthScreenAnimator::ShowChooseCountry() {
    if (_sequence.IsPlaying()) return;
    ChooseCountry->SetAnchoredX(kListHiddenX);
    // The list slides from 0 to 0.56, while the fields start at 0.4 and finish at 0.76, so the two
    // moves overlap.
    Begin()
        .Join(Chain(Activate(ChooseCountry, true), SlideX(ChooseCountry, kListShownX, kListSlide)))
        .Insert(10 * kFrame, SlideX(RegistrationFields, kFieldsAsideX, 9 * kFrame));
}

void AuthScreenAnimator::HideChooseCountry() {
    if (_sequence.IsPlaying()) return;
    Begin()
        .Join(Chain(Wait(5 * kFrame), SlideX(ChooseCountry, kListHiddenX, kListSlide), Activate(ChooseCountry, false)))
        .Join(SlideX(RegistrationFields, 0, 10 * kFrame));
}

Node& AuthScreenAnimator::NodeOf(Form form) const {
    return form == Form::Login ? *LoginContainer : form == Form::Recover ? *RecoverContainer : *RegistrationContainer;
}

float AuthScreenAnimator::HiddenX() const {
    // A panel of 328 and a safe width of 1280 give -952, the width beside the panel taken to the
    // left.
    return MiniProfileWidth - CameraScaler::SafeWidhtExpand640();
}

Tween AuthScreenAnimator::Hide(Form form) const {
    return Chain(SlideX(NodeOf(form), HiddenX(), kFormSlide), Activate(NodeOf(form), false));
}

void AuthScreenAnimator::Show(Form form) {
    if (_sequence.IsPlaying() || _open == form) return;
    _open = form;
    Node& shown = NodeOf(form).SetAnchoredX(HiddenX());
    // The new form waits 0.4 for the others to leave and has arrived by 0.8.
    Begin().Join(Chain(Wait(kFormSlide), Activate(shown, true), SlideX(shown, 0, kFormSlide)));
    for (const Form other : {Form::Login, Form::Registration, Form::Recover}) {
        if (other != form) _sequence.Join(Hide(other));
    }
}

void AuthScreenAnimator::Close(Form form) {
    if (_sequence.IsPlaying() || _open != form) return;
    // Show drops a request for the form that is open, so without this the same form could not be
    // opened again.
    _open.reset();
    Begin().Join(Hide(form));
}

Tween AuthScreenAnimator::Begin() {
    _sequence = NewSequence().Ease(ease::Smooth);
    return _sequence;
}

}  // namespace tavik
