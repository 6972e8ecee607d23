#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"

// What the game needs of the outside accounts that a player can sign in with. Every answer comes later, on the main
// loop, and none may be logged.
namespace tavik {

class FacebookSdk {
public:
    struct AccessToken {
        std::string UserId;
        std::string TokenString;
    };
    struct LoginResult {
        std::string Error;
        bool Cancelled = false;
        std::optional<AccessToken> Token;

        bool Succeeded() const { return Error.empty() && !Cancelled && Token; }
    };
    struct GraphResult {
        std::string Error;
        Json Reply;
    };

    virtual ~FacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(Callback<> ready) = 0;
    /// Nothing while nobody is logged in.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void LogIn(const std::vector<std::string>& readPermissions, Callback<const LoginResult&> answered) = 0;
    virtual void LogOut() = 0;
    virtual void Get(const std::string& graphPath, Callback<const GraphResult&> answered) = 0;
};

class PlayGamesSdk {
public:
    struct Configuration {
        bool RequestEmail = false;
        bool RequestIdToken = false;
        bool DebugLog = false;
    };

    virtual ~PlayGamesSdk() = default;

    virtual void Activate(const Configuration& configuration) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Callback<bool> answered) = 0;
    virtual std::string IdToken() const = 0;
};

class AppleSignIn {
public:
    struct Credential {
        std::string UserId;
        std::string Email;
        std::string DisplayName;
        std::string IdToken;
    };
    struct Handlers {
        Callback<const Credential&> OnLogin;
        Callback<const std::string&> OnError;
        Callback<const std::string&> OnCredentialState;
    };

    virtual ~AppleSignIn() = default;

    virtual void Login(Handlers handlers) = 0;
};

/// The bridge to VK's or OK's own sign-in, which answers in messages of a kind and a text.
class LoginBridge {
public:
    using MessageHandler = Callback<const std::string&, const std::string&>;

    virtual ~LoginBridge() = default;

    virtual void RegisterMessageHandler(MessageHandler handler) = 0;
    /// The application's id, then its key where the network has one.
    virtual void Initialize(const std::vector<std::string>& arguments) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AccessToken() const = 0;
    virtual void LogIn() = 0;
    virtual void LogOut() = 0;
};

struct GameCenterEvents {
    Event<> Disabled;
    Event<const std::string&> FailedToAuthenticate;
    Event<const std::string&> IdentitySignatureFailed;
};

/// `App().Get<SocialNetworks>()`
struct SocialNetworks {
    std::unique_ptr<FacebookSdk> Facebook;
    std::unique_ptr<PlayGamesSdk> PlayGames;
    std::unique_ptr<AppleSignIn> Apple;
    std::unique_ptr<LoginBridge> Vk;
    std::unique_ptr<LoginBridge> Ok;
    GameCenterEvents GameCenter;
};

}  // namespace tavik
