#pragma once

#include <string>

#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "records/TSession.h"

namespace tavik {

/// Remembers the session in which a request was made, so that a late reply cannot touch the next player's data.
class SessionStamp {
public:
    bool IsCurrent() const { return !_token.empty() && _token == Token(); }

private:
    static std::string Token() { return Managers::Preferences().Session().AccessToken; }

    std::string _token = Token();
};

}  // namespace tavik
