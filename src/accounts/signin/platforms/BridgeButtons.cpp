/*
 * Drives a login through a VK or OK bridge: sign out, ask for a login, wait for one of two events,
 * then turn the reply into credentials and send them. The subscriptions live only as long as one
 * attempt, because the message handler is shared between buttons.
 */
#include "accounts/signin/platforms/BridgeButtons.h"

#include "base/Log.h"

namespace tavik {

void BridgeButton::StartAuth(Purpose purpose) {
    Begin(purpose);
    _bridge->SignOut();
    if (_bridge->IsLoggedIn()) return StartAuthorize(_bridge->GetAccessToken());

    // Starting again while an attempt is still open must not leave two subscriptions, or one login
    // would be sent twice.
    StopListening();
    BridgeMessageHandler& messages = _bridge->Messages();
    messages.onUserPassedAuthorisationEventHandler.Subscribe(*this, &BridgeButton::StartAuthorize);
    messages.onErrorAuthorisationEventHandler.Subscribe(*this, [this] {
        // A screen may have two buttons for one bridge, and the other's login must not be sent by this one.
        StopListening();
        GiveUp();
    });
    _bridge->SignIn();
}

void BridgeButton::StartAuthorize(const std::string& reply) {
    StopListening();
    Send(ReadReply(reply));
}

void BridgeButton::StopListening() {
    _bridge->Messages().onUserPassedAuthorisationEventHandler.Unsubscribe(*this);
    _bridge->Messages().onErrorAuthorisationEventHandler.Unsubscribe(*this);
}

void HandleVKontakte::StartAuth(Purpose purpose) {
    // Logged before the sign-out, so it tells the state that the click found.
    log::Info("HandleVKontakte. StartAuth. Is Logged In: {}", _bridge->IsLoggedIn() ? "True" : "False");
    BridgeButton::StartAuth(purpose);
}

AuthParams HandleVKontakte::ReadReply(const std::string& reply) const {
    // The e-mail is optional: "abc,mail" gives the token "abc" and the e-mail "mail", while "abc"
    // gives an empty e-mail.
    const std::vector<std::string> parts = Split(reply, ',');
    return {.Email = parts.size() > 1 ? parts[1] : "", .AccessToken = parts[0]};
}

AuthParams HanfleOdnoklassniki::ReadReply(const std::string& reply) const {
    const Json login = Json::Parse(reply);
    return {.AccessToken = login["access_token"].Text(), .SessionKey = login["session_secret_key"].Text()};
}

}  // namespace tavik
