/*
 * Runs the life of a popup, either through its `Animation` or by switching `Container` on and off.
 * Opening ends in `Fill`, and closing ends in `SetOpened(false)` followed by `OnHide`. `_sequence`
 * is started only by `PlayTweenHide`, so it says nothing about whether an `Animation` is still
 * playing.
 */
#include "core/ui/popups/Popup.h"

#include "core/audio/Sound.h"
#include "core/ui/popups/PopupAnim.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Node.h"

namespace tavik {

void Popup::OnAdded() {
    Popups().popups.emplace_back(this);
}

void Popup::ShowImmediately(PopupInfo info) {
    // A pending plain hide would otherwise switch the container off again after it was shown.
    _sequence.Kill();
    if (Animation) {
        Animation->ShowImmediately();
    } else {
        PlayTweenShowImmediately();
    }
    Fill(info);
}

void Popup::Show(PopupInfo info) {
    Open(info, nullptr);
}

void Popup::Show(PopupInfo info, const Node& sourceRect) {
    Open(info, &sourceRect);
}

void Popup::Hide() {
    if (_sequence.IsPlaying() || !_isOpened) return;
    if (Animation) {
        Animation->Hide();
    } else {
        PlayTweenHide();
    }
    SetOpened(false);
    OnHide.Raise();
}

void Popup::HideImmediately() {
    _sequence.Kill();
    if (Animation) {
        Animation->HideImmediately();
    } else if (Container) {
        Container->SetActive(false);
    }
    SetOpened(false);
    OnHide.Raise();
}

void Popup::PlayTweenShow() {
    _sequence.Kill();
    if (Container) Container->SetAnchoredPosition({}).SetActive(true);
    sound::Play(OpenClip);
}

void Popup::PlayTweenHide() {
    _sequence = NewSequence().AppendCallback([this] {
        if (Container) Container->SetActive(false);
        sound::Play(CloseClip);
    });
}

void Popup::SetOpened(bool opened, PopupInfo info) {
    // The new state is stored before the controller is told, so `IsOpen` already gives the new
    // answer while the controller reacts.
    if (std::exchange(_isOpened, opened) == opened) return;
    if (opened) {
        Popups().PopupShowed(*this, _type, info);
    } else {
        Popups().PopupClosed(*this, _type, info);
    }
}

void Popup::Open(PopupInfo info, const Node* sourceRect) {
    if (_sequence.IsPlaying() || _isOpened) return;
    if (!Animation) {
        PlayTweenShow();
    } else if (sourceRect) {
        Animation->Show(*sourceRect);
    } else {
        Animation->Show();
    }
    Fill(info);
}

void Popup::Fill(PopupInfo info) {
    // The controller hears first, then the subscribers of `OnShow`, and `Init` comes last, so what
    // it sets overrides what they set.
    SetOpened(true, info);
    OnShow.Raise(info);
    Init(info);
}

}  // namespace tavik
