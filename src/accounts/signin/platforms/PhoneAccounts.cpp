/*
 * Signs in with the accounts of Google Play Games and Apple, and listens for failures of Game
 * Center. The first two begin an attempt, ask their SDK and send an identity token with a
 * nickname, or give up on an error. Game Center has only its failure events, which are subscribed
 * once at Start.
 */
#include "accounts/signin/platforms/PhoneAccounts.h"

#include "accounts/Nickname.h"
#include "base/Log.h"

namespace tavik {

void HandleGPG::StartAuth(Purpose purpose) {
    Begin(purpose);
    Networks().PlayGames->Activate({.RequestEmail = true, .RequestIdToken = true, .DebugLog = true});
    ReadToken();
}

void HandleGPG::ReadToken() {
    PlayGamesSdk& games = *Networks().PlayGames;
    if (games.IsAuthenticated()) return Send({.UserName = GuestName(), .IdToken = games.IdToken()});
    // A success comes back to ReadToken, which now finds the player authenticated and sends the
    // token.
    games.Authenticate({*this, [this](bool accepted) { accepted ? ReadToken() : GiveUp(); }});
}

void HandleApple::StartAuth(Purpose purpose) {
    Begin(purpose);
    Networks().Apple->Login({
        .OnLogin = {*this, &HandleApple::OnLogin},
        .OnError = {*this, &HandleApple::OnError},
        .OnCredentialState = {*this, &HandleApple::OnCredentialState},
    });
}

void HandleApple::Auth(const std::string& idToken, const std::string& displayName) {
    // The display name may be empty, and then "Guest" takes its place.
    Send({.UserName = ValidateNickname(displayName.empty() ? "Guest" : displayName), .IdToken = idToken});
}

void HandleApple::OnError(const std::string& error) {
    log::Info("A Sign in with Apple error has occured! {0}", error);
    GiveUp();
}

// Only informs: it neither sends anything nor ends the attempt.
void HandleApple::OnCredentialState(const std::string& state) {
    log::Info("Apple credential state: {}", state);
}

std::string HandleApple::ValidateNickname(std::string_view name) {
    // "Anna Smith" is cut to "Anna". Without a space, find returns npos and substr keeps the whole
    // name.
    return ToNickname(name.substr(0, name.find(' ')));
}

void HandleGameCenter::Auth() {
    log::Info("HandleGameCenter TryStartAuth");
}

void HandleGameCenter::StartAuth() {
    log::Info("HandleGameCenter StartAuth");
}

void HandleGameCenter::Start() {
    GameCenterEvents& events = Networks().GameCenter;
    events.Disabled.Subscribe(*this, [this] {
        log::Info("gameCenterDisabledEvent");
        GiveUp();
    });
    events.FailedToAuthenticate.Subscribe(*this, [this](const std::string& error) {
        log::Info("playerFailedToAuthenticateEvent: {}", error);
        GiveUp();
    });
    events.IdentitySignatureFailed.Subscribe(*this, [this] { GiveUp(); });
}

}  // namespace tavik
