/*
 * Imitates five networks' SDKs by asking a supplied login function for an identity. Each fake owns
 * an Account, which keeps the outcome of the last login and is the one source for its tokens and
 * logged-in checks. Answers travel from the login function through Account into Later, and from
 * there to the caller in the shape of its SDK: a result struct, a bool, a pair of handlers or text
 * messages.
 */
#include "accounts/signin/platforms/SandboxNetworks.h"

#include "core/Managers.h"
#include "platform/social/SocialNetworks.h"

namespace tavik {
namespace {

constexpr const char* kPlayerName = "Sandbox";
constexpr const char* kRefusal = "the login was cancelled or is not available";

// Goes through the manager's Invoke with zero delay instead of calling the answer directly, so all
// the fakes reply by the same deferred route.
void Later(std::function<void()> answer) {
    Managers::Instance()->Invoke(std::move(answer), 0);
}

/// The login that one network holds.
class Account : public Object {
public:
    Account(AuthType platform, SandboxLogin login) : _platform(platform), _login(std::move(login)) {}

    void LogIn(std::function<void()> answered) {
        // A refused login overwrites an earlier identity with nothing, so cancelling also ends the
        // previous login. Identity has to be set before the answer is queued, because the callers'
        // lambdas read it to build their replies.
        _login(_platform, {*this, [this, answered](const std::optional<std::string>& identity) {
                               Identity = identity;
                               Later(answered);
                           }});
    }

    std::optional<std::string> Identity;

private:
    AuthType _platform;
    SandboxLogin _login;
};

class SandboxFacebook final : public FacebookSdk {
public:
    explicit SandboxFacebook(SandboxLogin login) : _account(AuthType::fb, std::move(login)) {}

    bool IsInitialized() const override { return _initialized; }
    void Init(Callback<> ready) override {
        _initialized = true;
        Later(ready);
    }
    std::optional<AccessToken> CurrentAccessToken() const override {
        if (!_account.Identity) return std::nullopt;
        return AccessToken{*_account.Identity, *_account.Identity};
    }
    void LogIn(const std::vector<std::string>&, Callback<const LoginResult&> answered) override {
        // Cancelled and Token are both worked out when the answer runs, so they agree: no identity
        // means cancelled and no token. The requested permissions play no part.
        _account.LogIn(
            [this, answered] { answered({.Cancelled = !_account.Identity, .Token = CurrentAccessToken()}); });
    }
    void LogOut() override { _account.Identity.reset(); }
    void Get(const std::string&, Callback<const GraphResult&> answered) override {
        // The path is ignored and the name is filled in either way; only the error tells that
        // nobody is logged in. The result is captured by value, so a LogOut before the deferred
        // answer doesn't change it.
        const GraphResult result{_account.Identity ? "" : kRefusal, Json::Object({{"first_name", kPlayerName}})};
        Later([answered, result] { answered(result); });
    }

private:
    Account _account;
    bool _initialized = false;
};

class SandboxPlayGames final : public PlayGamesSdk {
public:
    explicit SandboxPlayGames(SandboxLogin login) : _account(AuthType::gpg, std::move(login)) {}

    void Activate(const Configuration&) override {}
    bool IsAuthenticated() const override { return _account.Identity.has_value(); }
    void Authenticate(Callback<bool> answered) override {
        _account.LogIn([this, answered] { answered(IsAuthenticated()); });
    }
    std::string IdToken() const override { return _account.Identity.value_or(""); }

private:
    Account _account;
};

class SandboxApple final : public AppleSignIn {
public:
    explicit SandboxApple(SandboxLogin login) : _account(AuthType::apple, std::move(login)) {}

    void Login(Handlers handlers) override {
        _account.LogIn([this, handlers] {
            if (!_account.Identity) return handlers.OnError(kRefusal);
            handlers.OnLogin({.UserId = *_account.Identity, .DisplayName = kPlayerName, .IdToken = *_account.Identity});
        });
    }

private:
    Account _account;
};

// Serves both VK and OK, which differ only in the platform and in the function that shapes the
// "auth_pass" text.
class SandboxBridge final : public LoginBridge {
public:
    using WriteReply = std::string (*)(const std::string& token);

    SandboxBridge(AuthType platform, SandboxLogin login, WriteReply writeReply)
        : _account(platform, std::move(login)), _writeReply(writeReply) {}

    void RegisterMessageHandler(MessageHandler handler) override { _handler = std::move(handler); }
    void Initialize(const std::vector<std::string>&) override {
        // The handler is read when the message goes out, so RegisterMessageHandler must have been
        // called by then.
        Later([this] { _handler("initialized", ""); });
    }
    bool IsLoggedIn() const override { return _account.Identity.has_value(); }
    std::string AccessToken() const override { return _account.Identity.value_or(""); }
    void LogIn() override {
        _account.LogIn([this] {
            if (!IsLoggedIn()) return _handler("auth_error", kRefusal);
            _handler("auth_pass", _writeReply(AccessToken()));
        });
    }
    void LogOut() override { _account.Identity.reset(); }

private:
    Account _account;
    WriteReply _writeReply;
    MessageHandler _handler;
};

// A token "abc" goes out as "abc,", with nothing after the comma.
std::string VkReply(const std::string& token) {
    return token + ",";
}

std::string OkReply(const std::string& token) {
    return Json::Object({{"access_token", token}, {"session_secret_key", token}}).ToString();
}

}  // namespace

// Each fake gets its own copy of the login function and its own Account, so logging in to one
// network leaves the others logged out.
std::unique_ptr<SocialNetworks> MakeSandboxNetworks(SandboxLogin login) {
    auto networks = std::make_unique<SocialNetworks>();
    networks->Facebook = std::make_unique<SandboxFacebook>(login);
    networks->PlayGames = std::make_unique<SandboxPlayGames>(login);
    networks->Apple = std::make_unique<SandboxApple>(login);
    networks->Vk = std::make_unique<SandboxBridge>(AuthType::vk, login, VkReply);
    networks->Ok = std::make_unique<SandboxBridge>(AuthType::ok, login, OkReply);
    return networks;
}

}  // namespace tavik
