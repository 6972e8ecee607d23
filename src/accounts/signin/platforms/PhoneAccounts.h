#pragma once

#include <string>
#include <string_view>

#include "accounts/signin/platforms/PlatformButton.h"
#include "platform/social/SocialNetworks.h"

// The accounts that come with a phone.
namespace tavik {

/// Signs in or links with Google Play Games.
class HandleGPG : public PlatformButton {
public:
    HandleGPG() : PlatformButton(AuthType::gpg) {}

    void Auth() { StartAuth(Purpose::SignIn); }
    void Append() { StartAuth(Purpose::Link); }

private:
    void StartAuth(Purpose purpose);
    void ReadToken();
};

/// Signs in or links with Apple.
class HandleApple : public PlatformButton {
public:
    HandleApple() : PlatformButton(AuthType::apple) {}

    void LogIn() { StartAuth(Purpose::SignIn); }
    void Append() { StartAuth(Purpose::Link); }
    void Auth(const std::string& idToken, const std::string& displayName);

    /// The nickname made of a full name's first word.
    static std::string ValidateNickname(std::string_view name);

private:
    void StartAuth(Purpose purpose);
    void OnLogin(const AppleSignIn::Credential& user) { Auth(user.IdToken, user.DisplayName); }
    void OnError(const std::string& error);
    void OnCredentialState(const std::string& state);
};

/// Nothing signs in through Game Center; this only lifts the cover when the platform gives up.
class HandleGameCenter : public PlatformButton {
public:
    HandleGameCenter() : PlatformButton(AuthType::gc) {}

    void Auth();
    void Append() { Auth(); }
    void StartAuth();

    void Start() override;
};

}  // namespace tavik
