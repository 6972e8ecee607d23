/*
 * Listens for the outcome of a sign-in and decides what follows. A success passes, in this order,
 * the note for the welcome popup, the offer to recover a marked account, the check for staying in
 * the scene and the transfer popup, and loads the main menu if none of them has ended the path. A
 * failure lifts the cover, while a separate component picks the message. The recovery popup leads
 * either to the main menu or back to being signed out.
 */
#include "accounts/signin/AuthorizationLogic.h"

#include "accounts/session/AuthManager.h"
#include "accounts/signin/NewAccounts.h"
#include "core/Managers.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/kit/Pieces.h"
#include "core/ui/popups/PopupController.h"
#include "net/HttpWrapper.h"

namespace tavik {
void AuthorizationLogic::Start() {
    AuthManager& auth = Managers::Auth();
    auth.PassedAuthorization.Subscribe(*this, &AuthorizationLogic::OnPassedAuthorization);
    auth.FailedAuthorization.Subscribe(*this, &AuthorizationLogic::OnFailedAuthorization);
    auth.LegacyClient.Subscribe(*this, [this] { Block->SetActive(false); });
    auth.SignOut();
    if (ButtonsIOS) ButtonsIOS->SetActive(false);
    ButtonsAndroid->SetActive(true);
}

void AuthorizationLogic::OnPassedAuthorization(const HttpResponseResult& result) {
    log::Info("AuthorizationLogic. OnPassedAuthorization");
    NoteNewGuest(result);
    if (const int status = TSession(Json::Parse(result.Data)).DeleteStatus; status >= 1) {
        log::Info("Delete status: {}", status);
        Block->SetActive(false);
        return Popups().ShowPopup(PopupType::RecoverProfile);
    }
    // Asked before the cover is lifted, so a sign-in that stays here stays covered too.
    if (LeavesSignInAsItIs(result)) return;
    Block->SetActive(false);
    if (!ShowTransfer(result)) Managers::Scenes().LoadScene(scenes::kMainMenu);
}

void AuthorizationLogic::OnFailedAuthorization() {
    log::Info("AuthorizationLogic. OnFailedAuthorization");
    Block->SetActive(false);
}

void HandleAuthErrors::Start() {
    Managers::Auth().FailedAuthorization.Subscribe(*this, &HandleAuthErrors::OnFailedAuthorization);
}

void HandleAuthErrors::OnFailedAuthorization(const HttpResponseResult& result) {
    // The ban is tested first because a banned reply can also count as refused credentials, for
    // which the last branch stays silent.
    if (IsBanned(result)) {
        Popups().ShowPopup(PopupType::AuthError10);
    } else if (result.Error.Code == error_code::kNameRefused) {
        ui::Toast("SignIn/NameRefused");
    } else if (result.Error.Code == error_code::kPictureRefused) {
        ui::Toast("SignIn/PictureRefused");
    } else if (!result.IsInvalidLoginAccreditation()) {
        ui::Toast("SignIn/Failed");
    }
}

void RecoverProfilePopup::Recover() {
    const auto onReply = [](const HttpResponseResult& /*result*/, bool recovered) {
        recovered ? Managers::Scenes().LoadScene(scenes::kMainMenu) : ui::Toast("Common/Error");
    };
    Managers::Http().RecoverProfile({*this, onReply});
}

void RecoverProfilePopup::Cancel() {
    // The sign-in had already succeeded when this popup opened, so backing out has to end that
    // session.
    Managers::Auth().SignOut();
    Popups().HidePopup(PopupType::RecoverProfile);
}

}  // namespace tavik
