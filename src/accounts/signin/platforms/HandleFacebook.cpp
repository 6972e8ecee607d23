/*
 * Takes a Facebook login from SDK start to credentials: get the SDK ready, reuse or request a
 * login, read the profile, send. HandleFacebook2 replaces two of these steps and so skips both the
 * reuse and the profile. A failed login or profile request ends in GiveUp.
 */
#include "accounts/signin/platforms/HandleFacebook.h"

#include "base/Log.h"
#include "engine/Application.h"

namespace tavik {

FacebookSdk& facebook::Sdk() {
    return *App().Get<SocialNetworks>().Facebook;
}

void facebook::WhenReady(Callback<> ready) {
    if (Sdk().IsInitialized()) return ready();
    Sdk().Init({App(), [ready] {
                    log::Info("HandleFacebook HandleInitialization.");
                    ready();
                }});
}

void facebook::LogInToRead(Callback<const FacebookSdk::LoginResult&> answered) {
    Sdk().LogIn({"public_profile", "email"}, std::move(answered));
}

AuthParams facebook::Credentials() {
    // Without a login the default token stands in, so the optional is never read while empty.
    const auto token = Sdk().CurrentAccessToken().value_or(FacebookSdk::AccessToken());
    return {.AuthType = AuthType::fb, .AccessToken = token.TokenString, .SocialId = token.UserId};
}

AuthParams facebook::Credentials(const Json& profile) {
    // Token and user id come from the SDK; the profile adds only the name and the picture.
    AuthParams params = Credentials();
    params.UserName = profile["first_name"].Text("guest");
    params.AvatarURL = HandleFacebook::MyDeserializePictureURL(profile);
    return params;
}

void HandleFacebook::StartAuth(Purpose purpose) {
    Begin(purpose);
    facebook::WhenReady({*this, &HandleFacebook::OnReady});
}

void HandleFacebook::OnReady() {
    // A token already on the device spares the player the login dialog.
    if (facebook::Sdk().CurrentAccessToken()) return OnLoggedIn();
    facebook::LogInToRead({*this, &HandleFacebook::OnLoginResult});
}

void HandleFacebook::OnLoginResult(const FacebookSdk::LoginResult& result) {
    if (result.Succeeded()) return OnLoggedIn();
    log::Info("Facebook Auth Failed");
    GiveUp();
}

void HandleFacebook::OnLoggedIn() {
    facebook::Sdk().Get(facebook::kProfilePath, {*this, &HandleFacebook::OnProfile});
}

void HandleFacebook::OnProfile(const FacebookSdk::GraphResult& result) {
    if (result.Error.empty()) return Send(facebook::Credentials(result.Reply));
    log::Error("Facebook error: {}", result.Error);
    GiveUp();
}

void HandleFacebook2::OnReady() {
    // Logging out first keeps the old account from being taken again. The result still goes
    // through the base class, whose virtual OnLoggedIn then sends without a name or picture.
    LogOut();
    facebook::Sdk().LogIn({}, {*this, &HandleFacebook2::OnLoginResult});
}

}  // namespace tavik
