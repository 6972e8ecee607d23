#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/UserRating.h"

namespace tavik {

class Sprite;

/// A seated player, as game and room commands list them.
struct UserItem : JsonRecord {
    std::string Id;
    std::string Username;
    std::string Country;
    int Rating = 0;
    TLeague League = TLeague::newbie;
    int Division = 0;
    /// The seat.
    int Position = 0;
    bool Confirm = false;
    bool Online = false;
    /// Picture addresses; empty for none.
    std::string Photo, Avatar, AvatarThumb;
    std::string Uid;
    int Chips = 0;
    int Place1 = 0, Place2 = 0, Place3 = 0, Place4 = 0;
    int GamesTotal = 0;
    bool ControlledByBot = false;
    /// The players of a local game have none.
    std::optional<tavik::ChatSettings> ChatSettings;
    /// In a local game, the picture itself.
    std::shared_ptr<const Sprite> BotAvatar;

    using JsonRecord::JsonRecord;

    /// Nothing when its league is not known by name.
    static std::optional<UserItem> FromJson(const Json& node);
    /// Nothing if any player of the array cannot be read.
    static std::optional<std::vector<UserItem>> ListFromJson(const Json& array);
};

}  // namespace tavik
