#pragma once

#include <string>

#include "base/Json.h"

namespace tavik {

/// The server's answer to a sign-in, and the source of every later request's credentials.
struct TSession {
    std::string UserId;
    std::string AccessToken;
    std::string IOSSub;
    std::string AvatarThumb;
    std::string Username;
    int League = 0;
    int Division = 0;
    int Rating = 0;
    int LegacyCoins = 0;
    int LegacyChips = 0;
    int DeleteStatus = 0;

    TSession() = default;
    explicit TSession(const Json& reply) { Parse(reply); }

    void Parse(const Json& reply);
    /// The stored form, with the first four fields only. It holds the token, so it never goes to a log.
    std::string ToString() const;
};

}  // namespace tavik
