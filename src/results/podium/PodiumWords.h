#pragma once

#include "engine/Localization.h"
#include "engine/draw/Sprite.h"
#include "records/UserRating.h"

// The words and pictures that the podiums and the promotion panels have in common.

namespace tavik {
class Image;
class Label;
class PromoSeriesView;
}  // namespace tavik

namespace tavik::podium {

/// "+12", "+0", "-7"
std::string Signed(std::int64_t change);

Words ResultTitle(int place);
/// `kind` is "", "Free", "Room" or "Singleplayer".
Words PlaceDescription(int place, std::string_view kind = {});
/// "Gold league, division 2". `format` takes the league, the word and the number.
std::string LeagueAndDivision(const UserRating& player, std::string_view format = "{0}, {1} {2}");

Words PromoStarted(const UserRating& player);
Words LeagueWon(const UserRating& player);
Words DivisionWon(const UserRating& player);
Words PromoLost(const std::string& name);

/// The league and division that a promotion has won.
void SetLeague(const UserRating& player, Image& mark, Label& league, Label& division);
/// The series with the game that lost it; nothing for a record that has forgotten the series.
void SetLostSeries(PromoSeriesView& view, PromoParams series);

Sprite Medal(int place);
/// A picture of its own stands in for an achievement that this client does not know.
Sprite AchievementPicture(const UserAchievement& earned);

}  // namespace tavik::podium
