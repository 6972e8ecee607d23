/*
 * Routes requests to show, update or hide a popup to the popup of that kind, building it first if
 * it still waits for its first showing. A show goes through `PrepareToShow`, which announces it
 * and brings the node to the front before the popup itself opens. The popups report back through
 * `PopupShowed` and `PopupClosed`, whose counters decide when the backdrop and the table's blocker
 * come and go. The two reports must come in pairs, or the counters no longer match what is open.
 */
#include "core/ui/popups/PopupController.h"

#include "base/Algorithms.h"
#include "core/ui/popups/BlackoutAnimator.h"
#include "core/ui/popups/Popup.h"
#include "engine/Application.h"
#include "engine/Node.h"

namespace tavik {
namespace {

struct LiveController {
    Ref<PopupController> controller;
};

}  // namespace

PopupController& Popups() {
    PopupController* controller = PopupController::Instance();
    return controller ? *controller : App().Root().AddChild("PopupController").Add<PopupController>();
}

PopupController* PopupController::Instance() {
    return App().State<LiveController>().controller.Get();
}

void PopupController::OnAdded() {
    // With one registered already, the newcomer destroys its own node, and the slot keeps pointing
    // at the first.
    if (Instance()) return Owner().Destroy();
    App().State<LiveController>().controller = this;
}

void PopupController::ShowPopup(PopupType type, PopupInfo args) {
    if (Popup* popup = PrepareToShow(type)) popup->Show(args);
}

void PopupController::ShowPopup(PopupType type, PopupInfo args, const Node& sourceRect) {
    if (Popup* popup = PrepareToShow(type)) popup->Show(args, sourceRect);
}

void PopupController::ShowImmediatelyPopup(PopupType type, PopupInfo args) {
    if (Popup* popup = PrepareToShow(type)) popup->ShowImmediately(args);
}

void PopupController::UpdatePopup(PopupType type, PopupInfo args) {
    if (Popup* popup = GetPopup(type)) popup->UpdatePopup(args);
}

void PopupController::HidePopup(PopupType type) {
    // `IsOpen` is false for a kind that has no popup, so the pointer is not null here.
    if (IsOpen(type)) GetPopup(type)->Hide();
}

void PopupController::HideImmediatelyPopup(PopupType type) {
    if (IsOpen(type)) GetPopup(type)->HideImmediately();
}

void PopupController::HideImmediatelyAllPopups() {
    // A copy, since closing a popup may build another.
    for (const Ref<Popup>& popup : std::vector(popups)) {
        if (popup && popup->IsOpen()) popup->HideImmediately();
    }
}

void PopupController::AddOnFirstShow(std::vector<PopupType> kinds, std::function<void()> build) {
    _waiting.push_back({std::move(kinds), std::move(build)});
}

bool PopupController::Has(PopupType type) const {
    return GetPopup(type) ||
           std::ranges::any_of(_waiting, [type](const Waiting& group) { return Includes(group.Kinds, type); });
}

Popup* PopupController::GetPopup(PopupType type) const {
    for (const Ref<Popup>& popup : popups) {
        if (popup && popup->Type() == type) return popup.Get();
    }
    return nullptr;
}

bool PopupController::IsOpen(PopupType type) const {
    const Popup* popup = GetPopup(type);
    return popup && popup->IsOpen();
}

void PopupController::PopupShowed(const Popup& popup, PopupType, PopupInfo) {
    // Tested before the counter rises, so only the first open popup brings up a backdrop. A second
    // one with another `BlackoutType` leaves that backdrop and `activeBackAnimator` as they are.
    if (BlackoutAnimator* backdrop = Backdrop(popup.BlackoutType); backdrop && _popupCounter == 0) {
        activeBackAnimator = popup.BlackoutType;
        backdrop->Show();
    }
    ++_popupCounter;
    if (!popup.IsStopGame) return;
    ++_stopsGameCounter;
    if (locker3D) locker3D->SetEnabled(true);
}

void PopupController::PopupClosed(const Popup& popup, PopupType, PopupInfo) {
    --_popupCounter;
    // Goes by the number remembered at opening, since the last popup to close may not be the one
    // that brought the backdrop up. With two open, the counter falls from 2 to 1 and nothing
    // happens, then to 0 and the backdrop hides.
    if (BlackoutAnimator* backdrop = Backdrop(activeBackAnimator); backdrop && _popupCounter == 0) backdrop->Hide();
    if (popup.IsStopGame) {
        --_stopsGameCounter;
        if (locker3D && _stopsGameCounter == 0) locker3D->SetEnabled(false);
    }
    // Raised last, so that a listener that opens another popup at once finds both counters already
    // lowered.
    Closed.Raise(popup.Type());
}

Popup* PopupController::PrepareToShow(PopupType type) {
    Popup* popup = GetPopup(type);
    if (!popup) popup = BuildWaiting(type);
    if (popup) {
        Showing.Raise();
        popup->Owner().BringToFront();
    }
    return popup;
}

Popup* PopupController::BuildWaiting(PopupType type) {
    const auto group =
        std::ranges::find_if(_waiting, [type](const Waiting& waiting) { return Includes(waiting.Kinds, type); });
    if (group == _waiting.end()) return nullptr;
    // Taken out first, as building may enter or build other popups.
    const std::function<void()> build = std::move(group->Build);
    // The erase ends the group's life, which is why `build` was moved to a local. A request for
    // the same kind from inside `build` then finds no waiting group and cannot run it twice.
    _waiting.erase(group);
    build();
    // Still null if `build` added no popup of this kind; the show is then dropped.
    return GetPopup(type);
}

BlackoutAnimator* PopupController::Backdrop(int number) const {
    if (number == 1) return black1Animator.Get();
    return number == 2 ? black2Animator.Get() : nullptr;
}

}  // namespace tavik
