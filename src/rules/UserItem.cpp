/*
 * Reads seated players from JSON. FromJson checks the league before it fills in anything, and
 * ListFromJson stops at the first node that fails, so a caller gets the whole list or nothing.
 */
#include "rules/UserItem.h"

#include "base/Algorithms.h"

namespace tavik {
namespace {

// A picture address of "0" stands for no picture.
std::string PictureAddress(const Json& value) {
    return value.Text() == "0" ? "" : value.Text();
}

}  // namespace

std::optional<UserItem> UserItem::FromJson(const Json& node) {
    const std::optional<TLeague> league = LeagueNamed(node["league"].Text());
    if (!league) return std::nullopt;

    UserItem user(node);
    user.Id = user.Uid = node["id"].Text();
    user.Username = node["username"].Text();
    user.Country = node["country"].Text();
    user.Rating = node["rating"].Int();
    user.League = *league;
    user.Division = node["division"].Int();
    user.Position = node["position"].Int();
    user.Confirm = node["confirm"].Bool();
    user.Online = node["online"].Bool();
    user.Avatar = PictureAddress(node["avatar"]);
    user.Photo = user.AvatarThumb = PictureAddress(node["avatar_thumb"]);
    user.Chips = node["chips"].Int();
    user.Place1 = node["place_1"].Int();
    user.Place2 = node["place_2"].Int();
    user.Place3 = node["place_3"].Int();
    user.Place4 = node["place_4"].Int();
    // The sum starts from 0LL and so is made in long long: four counts near the top of int would
    // overflow before Saturate could bring the total into range.
    user.GamesTotal = node["games_total"].Int(Saturate(0LL + user.Place1 + user.Place2 + user.Place3 + user.Place4));
    user.ControlledByBot = node["controlled_by_bot"].Bool();
    user.ChatSettings.emplace(node["chat_settings"]);
    return user;
}

std::optional<std::vector<UserItem>> UserItem::ListFromJson(const Json& array) {
    std::vector<UserItem> users;
    for (const Json& node : array.Items()) {
        std::optional<UserItem> user = FromJson(node);
        if (!user) return std::nullopt;
        users.push_back(std::move(*user));
    }
    return users;
}

}  // namespace tavik
