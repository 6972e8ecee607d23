#pragma once

#include "accounts/signin/platforms/PlatformButton.h"
#include "platform/social/SocialNetworks.h"

namespace tavik {

/// What the Facebook button and the web start both ask of Facebook.
namespace facebook {

inline constexpr const char* kProfilePath = "/me?fields=id,first_name,email,picture.width(512).height(512)";

FacebookSdk& Sdk();
/// Calls at once when the SDK has started, and otherwise starts it first.
void WhenReady(Callback<> ready);
void LogInToRead(Callback<const FacebookSdk::LoginResult&> answered);
/// The credentials of whoever is logged in.
AuthParams Credentials();
/// Those, with the name and the picture from the reply to `kProfilePath`.
AuthParams Credentials(const Json& profile);

}  // namespace facebook

/// Signs in or links with Facebook, using the login that the device already has.
class HandleFacebook : public PlatformButton {
public:
    HandleFacebook() : PlatformButton(AuthType::fb) {}

    void LogIn() { StartAuth(Purpose::SignIn); }
    void Append() { StartAuth(Purpose::Link); }
    void LogOut() { facebook::Sdk().LogOut(); }

    static std::string MyDeserializePictureURL(const Json& profile) { return profile["picture"]["data"]["url"].Text(); }

protected:
    void StartAuth(Purpose purpose);
    virtual void OnReady();
    virtual void OnLoggedIn();
    void OnLoginResult(const FacebookSdk::LoginResult& result);

private:
    void OnProfile(const FacebookSdk::GraphResult& result);
};

/// Links Facebook through a fresh login, so that the player can choose the account.
class HandleFacebook2 : public HandleFacebook {
public:
    void LogIn() { Append(); }

private:
    void OnReady() override;
    void OnLoggedIn() override { Send(facebook::Credentials()); }
};

}  // namespace tavik
