#include "accounts/session/AuthPlatforms.h"

#include "accounts/session/KeychainHelper.h"
#include "accounts/session/SimpleSHA.h"
#include "base/StringExtended.h"
#include "core/GameSettings.h"

namespace tavik {
namespace {

constexpr std::chrono::days kSignatureLife{400};
constexpr int kRandomStringLength = 10;

void Sign(AuthParams& params, std::string_view field, std::string_view value) {
    const DateTime expiry = App().Time().UtcNow() + kSignatureLife;
    params.ExpiredAt = std::chrono::floor<std::chrono::seconds>(expiry).time_since_epoch().count();
    const std::string& secret = Managers::Settings().GuestSecret;
    params.Confirmation = StringExtended::Base64Encode(
        SimpleSHA::GetSha256(fmt::format("expired_at={}{}={}{}", params.ExpiredAt, field, value, secret)));
}

}  // namespace

void AuthPlatformIOSSub::SignUp(AuthParams params, OnSession done) {
    params.RandomString = StringExtended::RandomString(kRandomStringLength);
    Sign(params, "random_string", params.RandomString);
    const auto remember = [name = params.UserName, done](const HttpResponseResult& result, const TSession& session) {
        if (result.Success) KeychainHelper::AddCurrentProfile({session.IOSSub, session.UserId, name});
        done(result, session);
    };
    Managers::Http().SignUpIOSSub(params, {Managers::Http(), remember});
}

void AuthPlatformIOSSub::SignIn(AuthParams params, OnSession done) {
    Sign(params, "ios_sub", params.IOSSub);
    Managers::Http().SignInIOSSub(params, std::move(done));
}

}  // namespace tavik
