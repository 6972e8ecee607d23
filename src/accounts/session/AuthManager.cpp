#include "accounts/session/AuthManager.h"

#include "accounts/session/AuthPlatforms.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "net/HttpWrapper.h"
#include "net/WsWrapper.h"

namespace tavik {
namespace {

constexpr int kCreated = 201;

}  // namespace

bool IsBanned(const HttpResponseResult& result) {
    return result.IsInvalidLoginAccreditation() && result.Error.Code == error_code::kMaintenance;
}

bool IsNewAccount(const HttpResponseResult& result) {
    return result.StatusCode == kCreated;
}

std::unique_ptr<IAuthPlatform> AuthManager::CreateAuthPlatform(AuthType type) {
    switch (type) {
        case AuthType::ep: return std::make_unique<AuthPlatformEmailPassword>();
        case AuthType::legacy_ep: return std::make_unique<AuthPlatformLegacyEmailPassword>();
        case AuthType::ios_sub: return std::make_unique<AuthPlatformIOSSub>();
        case AuthType::gpg: return std::make_unique<AuthPlatformGPG>();
        case AuthType::fb: return std::make_unique<AuthPlatformFB>();
        case AuthType::vk: return std::make_unique<AuthPlatformVK>();
        case AuthType::ok: return std::make_unique<AuthPlatformOK>();
        case AuthType::gc: return std::make_unique<AuthPlatformGC>();
        case AuthType::webgl_vk: return std::make_unique<AuthPlatformWebGLVK>();
        case AuthType::apple: return std::make_unique<AuthPlatformApple>();
        default: return nullptr;
    }
}

bool AuthManager::SignUp(const AuthParams& params) {
    return Authorize(Entry::SignUp, params);
}

bool AuthManager::SignIn(const AuthParams& params) {
    return Authorize(Entry::SignIn, params);
}

bool AuthManager::Authorize(Entry entry, const AuthParams& params) {
    const auto platform = CreateAuthPlatform(params.AuthType);
    if (_busy || !platform) return false;
    _busy = true;
    const auto onReply = [this, entry, type = params.AuthType](const HttpResponseResult& result,
                                                               const TSession& session) {
        _busy = false;
        if (result.Success && entry == Entry::SignUp) log::Info("sing up success. {}", session.UserId);
        OnAuthorized(type, result, session);
    };
    if (entry == Entry::SignUp) {
        platform->SignUp(params, {*this, onReply});
    } else {
        platform->SignIn(params, {*this, onReply});
    }
    return true;
}

void AuthManager::OnAuthorized(AuthType platform, const HttpResponseResult& result, const TSession& session) {
    UserPreferenceManager& preferences = Managers::Preferences();
    if (result.Success) {
        preferences.SetSession(session);
        preferences.SetCurrentAuthPlatform(platform);
        preferences.SetHasLegacyEmailPassword(false);
        Admit(result);
    } else if (result.Error.Code == error_code::kClientTooOld) {
        OnLegacyClient(result);
    } else {
        if (result.IsInvalidLoginAccreditation()) preferences.SetHasSession(false);
        OnFailedAuthorization(result);
    }
}

bool AuthManager::VerifyToken() {
    if (std::exchange(_busy, true)) return false;
    Managers::Http().VerifyToken({*this, &AuthManager::OnVerified});
    return true;
}

void AuthManager::OnVerified(const HttpResponseResult& result) {
    _busy = false;
    if (result.Success) return Admit(result);
    if (result.Error.Code == error_code::kClientTooOld) return OnLegacyClient(result);
    if (result.IsInvalidLoginAccreditation()) {
        log::Info("AuthManager.VerifyToken InvalidLoginAccreditation");
        Managers::Preferences().SetHasSession(false);
    }
    OnFailedVerifyToken(result);
}

void AuthManager::Admit(const HttpResponseResult& result) {
    OnPassedAuthorization(result);
    Managers::WS().SetSession(Managers::Preferences().Session());
    Managers::WS().Connect();
}

bool AuthManager::Append(const AuthParams& params) {
    const auto platform = CreateAuthPlatform(params.AuthType);
    if (_busy || !platform) return false;
    _busy = platform->Append(params, {*this, &AuthManager::OnAppended});
    return _busy;
}

void AuthManager::OnAppended(const HttpResponseResult& result) {
    _busy = false;
    log::Info("AuthManager Append result: {}", result.Success ? "True" : "False");
    AppendResult.Raise(result);
}

void AuthManager::SignOut() {
    if (_busy) return;
    UserPreferenceManager& preferences = Managers::Preferences();
    log::Info("AuthManager SignOut CurrentAuthPlatform: {}", NameOf(preferences.CurrentAuthPlatform()));
    SetAuthorized(false);
    preferences.SetUserAvatar(nullptr);
    preferences.SetHasSession(false);
    preferences.SetHasUserRating(false);
    preferences.SetCurrentAuthPlatform(AuthType::none);
    Managers::WS().Disconnect();
}

void AuthManager::Unsubscribe(const Object& owner) {
    for (auto* event : {&PassedAuthorization, &FailedVerifyToken, &FailedAuthorization, &AppendResult, &LegacyClient}) {
        event->Unsubscribe(owner);
    }
}

void AuthManager::OnPassedAuthorization(const HttpResponseResult& result) {
    log::Info("Auth Passed");
    SetAuthorized(true);
    PassedAuthorization.Raise(result);
}

void AuthManager::OnFailedVerifyToken(const HttpResponseResult& result) {
    log::Info("Auth Failed (token)");
    SetAuthorized(false);
    FailedVerifyToken.Raise(result);
}

void AuthManager::OnFailedAuthorization(const HttpResponseResult& result) {
    log::Info("Auth Failed");
    SetAuthorized(false);
    FailedAuthorization.Raise(result);
}

void AuthManager::OnLegacyClient(const HttpResponseResult& result) {
    log::Info("Auth Legacy Client");
    SetAuthorized(false);
    LegacyClient.Raise(result);
}

}  // namespace tavik
