#pragma once

#include "core/Managers.h"
#include "net/HttpWrapper.h"
#include "records/AuthParams.h"
#include "records/TSession.h"

namespace tavik {

/// How one platform's sign-up, sign-in and linking reach the server.
class IAuthPlatform {
public:
    using OnSession = HttpWrapper::SessionCallback;

    virtual ~IAuthPlatform() = default;

    virtual void SignUp(AuthParams params, OnSession done) = 0;
    virtual void SignIn(AuthParams params, OnSession done) = 0;
    /// False, and no answer comes, for a platform that cannot be linked.
    virtual bool Append(AuthParams /*params*/, ResultCallback /*done*/) { return false; }
};

/// A platform whose three operations are plain requests of the REST client.
template <auto SignUpRequest, auto SignInRequest, auto AppendRequest = nullptr>
class RestAuthPlatform : public IAuthPlatform {
public:
    void SignUp(AuthParams params, OnSession done) override { (Managers::Http().*SignUpRequest)(params, done); }
    void SignIn(AuthParams params, OnSession done) override { (Managers::Http().*SignInRequest)(params, done); }
    bool Append([[maybe_unused]] AuthParams params, [[maybe_unused]] ResultCallback done) override {
        constexpr bool linkable = !std::is_null_pointer_v<decltype(AppendRequest)>;
        if constexpr (linkable) (Managers::Http().*AppendRequest)(params, done);
        return linkable;
    }
};

using AuthPlatformEmailPassword = RestAuthPlatform<&HttpWrapper::SignUp, &HttpWrapper::SignIn>;
using AuthPlatformLegacyEmailPassword = RestAuthPlatform<&HttpWrapper::AuthLegacy, &HttpWrapper::AuthLegacy>;
using AuthPlatformGPG = RestAuthPlatform<&HttpWrapper::SignUpGPG, &HttpWrapper::SignInGPG, &HttpWrapper::AppendGPG>;
using AuthPlatformFB = RestAuthPlatform<&HttpWrapper::SignUpFB, &HttpWrapper::SignInFB, &HttpWrapper::AppendFB>;
using AuthPlatformGC = RestAuthPlatform<&HttpWrapper::SignUpGC, &HttpWrapper::SignUpGC, &HttpWrapper::AppendGC>;
using AuthPlatformVK = RestAuthPlatform<&HttpWrapper::SignUpVK, &HttpWrapper::SignUpVK, &HttpWrapper::AppendVK>;
using AuthPlatformOK = RestAuthPlatform<&HttpWrapper::SignUpOK, &HttpWrapper::SignUpOK, &HttpWrapper::AppendOK>;
using AuthPlatformWebGLVK = RestAuthPlatform<&HttpWrapper::SignUpWebGLVK, &HttpWrapper::SignInWebGLVK>;
using AuthPlatformApple =
    RestAuthPlatform<&HttpWrapper::SignUpApple, &HttpWrapper::SignUpApple, &HttpWrapper::AppendApple>;

/// Guest accounts: the requests are signed with the shared secret, and a new account goes into the keychain.
class AuthPlatformIOSSub : public IAuthPlatform {
public:
    void SignUp(AuthParams params, OnSession done) override;
    void SignIn(AuthParams params, OnSession done) override;
};

}  // namespace tavik
