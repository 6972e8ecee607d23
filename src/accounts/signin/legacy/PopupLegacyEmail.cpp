/*
 * Runs the e-mail sign-in of the earlier game and the reset of its password. The form sends the
 * credentials, but the answer reaches the popup through AuthManager's events, which Init
 * subscribes to at each showing and hiding drops. A reset is answered directly to its own
 * callback, which picks the next panel.
 */
#include "accounts/signin/legacy/PopupLegacyEmail.h"

#include "accounts/session/AuthManager.h"
#include "accounts/signin/NewAccounts.h"
#include "core/Managers.h"
#include "core/debug/TDebug.h"
#include "engine/widgets/TextInput.h"
#include "net/HttpWrapper.h"

namespace tavik {
namespace {

constexpr int kNotFound = 404;

}  // namespace

void HandleLegacyEmail::EmailLegacyAuth() {
    Begin(Purpose::SignIn);
    Send({.Email = EmailInput->Text(), .Password = PasswordInput->Text()});
}

void PopupLegacyEmail::Awake() {
    OnHide.Subscribe(*this, [this] { Managers::Auth().Unsubscribe(*this); });
}

void PopupLegacyEmail::Init(PopupInfo /*info*/) {
    AuthManager& auth = Managers::Auth();
    // Clears what an earlier showing may have left, so one answer is not handled twice.
    auth.Unsubscribe(*this);
    auth.PassedAuthorization.Subscribe(*this, [this](const HttpResponseResult& result) {
        log::Info("PopupLegacyEmail. OnPassedAuthorization");
        if (!LeavesSignInAsItIs(result)) HideImmediately();  // another popup may follow
    });
    auth.FailedAuthorization.Subscribe(*this, [this](const HttpResponseResult& result) {
        log::Info("PopupLegacyEmail. OnFailedAuthorization");
        // Only a wrong login brings up the error; after other failures the usual hint stays.
        ShowRefusal(result.IsInvalidLoginAccreditation());
    });
    ShowMain();
}

void PopupLegacyEmail::ShowMain() {
    ShowOnly(Container1);
    ShowRefusal(false);
}

void PopupLegacyEmail::Recover() {
    const auto onReply = [this](const HttpResponseResult& result) {
        TDebug::Log(fmt::format("ResetPassword success: {}", result.Success ? "True" : "False"));
        if (result.Success) ShowRecoverSuccess();
        // Failures other than 404 have no panel, so the reset form stays as it is.
        if (result.StatusCode == kNotFound) ShowRecoverError();
    };
    Managers::Http().ResetPassword(EmailRecoverInput->Text(), "/", {*this, onReply});
}

void PopupLegacyEmail::ShowOnly(const Ref<Node>& panel) const {
    for (const Ref<Node>& each : {Container1, Container2, Container3, Container4}) each->SetActive(each == panel);
}

void PopupLegacyEmail::ShowRefusal(bool refused) const {
    MainError->SetActive(refused);
    MainHint->SetActive(!refused);
}

}  // namespace tavik
