#pragma once

#include <string>

namespace tavik {

/// What a social network's page tells a game that runs inside it. Outside such a page there are only placeholders.
class SocialApi {
public:
    virtual ~SocialApi() = default;

    virtual void Init() {}
    virtual std::string GetAuthKey() const { return "null"; }
    virtual std::string GetUserId() const { return "null"; }
    /// The first reply of the network's interface, which describes the player.
    virtual std::string GetFirstApiResult() const { return "{}"; }
};

}  // namespace tavik
