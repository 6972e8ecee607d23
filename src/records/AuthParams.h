#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Text.h"

namespace tavik {

/// The ways to sign in. The numbers are stored in the preferences.
enum class AuthType { none, ep, legacy_ep, ios_sub, gpg, fb, vk, ok, gc, webgl_vk, webgl_ok, apple };

std::string_view NameOf(AuthType type);

/// What a sign-in needs; each platform fills only its own fields.
struct AuthParams {
    tavik::AuthType AuthType = AuthType::none;
    /// A guest account's id.
    std::string IOSSub;
    std::string UserName;
    std::string Email;
    std::string Password;
    std::string Country;
    std::optional<Bytes> Avatar;
    /// A guest's signature, or a Game Center identity.
    std::string Confirmation;
    std::string RandomString;
    /// When a guest's signature runs out, in Unix seconds.
    std::int64_t ExpiredAt = 0;
    std::string IdToken;
    std::string AvatarURL;
    std::string AccessToken;
    std::string SocialId;
    std::string SocialId2;
    std::string AuthKey;
    std::string SessionKey;
};

}  // namespace tavik
