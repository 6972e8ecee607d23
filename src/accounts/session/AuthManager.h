#pragma once

#include <memory>

#include "core/SignInState.h"
#include "records/AuthParams.h"

namespace tavik {

class IAuthPlatform;
struct TSession;

/// Signs the player up, in and out, links further platforms and checks the stored token. It runs one request at a
/// time and never retries. Each request gives false, and raises nothing, when it was not sent.
class AuthManager : public SignInState {
public:
    using ResultEvent = Event<const HttpResponseResult&>;
    ResultEvent FailedVerifyToken;
    ResultEvent FailedAuthorization;
    /// Linking has ended, well or not.
    ResultEvent AppendResult;
    /// The server no longer serves this version of the game. Raised in place of a failure.
    ResultEvent LegacyClient;

    virtual void Init() { SetAuthorized(false); }

    bool SignUp(const AuthParams& params);
    bool SignIn(const AuthParams& params);
    bool Append(const AuthParams& params);
    bool VerifyToken();
    /// Forgets the account on this device and closes the websocket; guest profiles stay. Ignored during a request.
    void SignOut();

    /// Null for a platform that nobody can sign in with.
    static std::unique_ptr<IAuthPlatform> CreateAuthPlatform(AuthType type);
    /// Ends every subscription of `owner` to the five events.
    void Unsubscribe(const Object& owner);

protected:
    virtual void OnPassedAuthorization(const HttpResponseResult& result);
    virtual void OnFailedVerifyToken(const HttpResponseResult& result);
    virtual void OnFailedAuthorization(const HttpResponseResult& result);
    virtual void OnLegacyClient(const HttpResponseResult& result);

private:
    enum class Entry { SignUp, SignIn };

    bool Authorize(Entry entry, const AuthParams& params);
    void OnAuthorized(AuthType platform, const HttpResponseResult& result, const TSession& session);
    void OnVerified(const HttpResponseResult& result);
    void OnAppended(const HttpResponseResult& result);
    void Admit(const HttpResponseResult& result);

    bool _busy = false;
};

/// Whether a sign-in was refused because the account is banned.
bool IsBanned(const HttpResponseResult& result);
/// Whether a sign-in made the account, or carried it over from the earlier game.
bool IsNewAccount(const HttpResponseResult& result);

}  // namespace tavik
