/*
 * Opens a popup for a button, after a sign-in check for the kinds that need the server. When the
 * check fails, the popup with the reason opens in place of the requested one.
 */
#include "core/ui/popups/PopupShow.h"

#include "core/Managers.h"
#include "core/SignInState.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/popups/PopupController.h"

namespace tavik {

bool CheckServerAccess() {
    const bool hasSession = Managers::Preferences().HasSession();
    if (hasSession && Managers::SignIn().IsAuthorized()) return true;
    Popups().ShowPopup(hasSession ? PopupType::NoConnection : PopupType::NoSession);
    return false;
}

void PopupShow::Show() const {
    if (MayOpen()) Popups().ShowPopup(type);
}

void PopupShow::ShowImmediately() const {
    if (MayOpen()) Popups().ShowImmediatelyPopup(type);
}

bool PopupShow::MayOpen() const {
    const bool needsServer = type == PopupType::Settings || type == PopupType::Shop || type == PopupType::Boosters ||
                             type == PopupType::NoProfile;
    // The order matters, as `CheckServerAccess` may open a popup itself: for a kind that needs no
    // server it must not run at all.
    return !needsServer || CheckServerAccess();
}

}  // namespace tavik
