#pragma once

#include <string_view>

#include "engine/draw/Sprite.h"
#include "records/UserRating.h"

namespace tavik {

Sprite LeagueMarkOf(TLeague league);
Sprite LeagueFrameOf(TLeague league);
std::string LeagueTermOf(TLeague league);

// A codename that has no picture gets a plain one.
Sprite BoosterIconOf(std::string_view codename);
Sprite AchievementIconOf(std::string_view codename);
/// By the booster's id in the catalogue.
Sprite BoosterIconOf(const UsersBooster& unit);

/// The server writes "0" or nothing for a player without a picture.
inline bool IsPictureAddress(std::string_view address) {
    return !address.empty() && address != "0";
}

}  // namespace tavik
