/*
 * Sorts successful sign-ins by the platform held in the preferences and by whether the reply
 * stands for a new account. The sign-in scene passes the same reply to each function in turn, and
 * a true answer ends its path there.
 */
#include "accounts/signin/NewAccounts.h"

#include "accounts/session/AuthManager.h"
#include "accounts/signin/legacy/AccountTransfer.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/popups/PopupController.h"
#include "net/HttpResponseResult.h"

namespace tavik {
namespace {

constexpr int kSignedIn = 200;

}  // namespace

void NoteNewGuest(const HttpResponseResult& result) {
    UserPreferenceManager& preferences = Managers::Preferences();
    const AuthType platform = preferences.CurrentAuthPlatform();
    if (IsNewAccount(result) && (platform == AuthType::ios_sub || platform == AuthType::gpg)) {
        // IosSubSettings::Start reads this flag in the main menu and clears it.
        preferences.NewIOSSubProfile = true;
    }
}

bool ShowTransfer(const HttpResponseResult& result) {
    if (!IsNewAccount(result) || Managers::Preferences().CurrentAuthPlatform() != AuthType::legacy_ep) return false;
    Popups().ShowPopup(PopupType::TransferSuccess, ChangeCurrencyArgs{.Session = TSession(Json::Parse(result.Data))});
    return true;
}

bool LeavesSignInAsItIs(const HttpResponseResult& result) {
    if (Managers::Preferences().CurrentAuthPlatform() != AuthType::legacy_ep) return false;
    if (TSession(Json::Parse(result.Data)).DeleteStatus >= 1) return false;
    // With no deletion mark, a known account answered with 204 stays in the scene, while 200 or a
    // new account goes on.
    return result.StatusCode != kSignedIn && !IsNewAccount(result);
}

}  // namespace tavik
