/*
 * Draws one row of the hall of fame as the player's own row, another player's row or a gap that
 * stands for several players. SetData picks the containers and then fills just the visible part.
 * It keeps a copy of the data, which ShowProfile needs when the row is tapped.
 */
#include "accounts/hall/HallOfFameItemView.h"

#include "accounts/countries/Flags.h"
#include "accounts/profile/ProfileArt.h"
#include "accounts/promo/PromoSeriesView.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Localize.h"

namespace tavik {

using Kind = HallOfFameItemData::Kind;

void HallOfFameItemView::SetData(const HallOfFameItemData& data) {
    _data = data;
    // Each node is set either way, because the same view may have shown another kind of row
    // before.
    MainBackground->SetActive(data.Type == Kind::Own);
    OtherBackground->SetActive(data.Type == Kind::Other);
    RazdelContainer->SetActive(data.Type == Kind::Gap);
    PlayerContainer->SetActive(data.Type != Kind::Gap);
    if (data.Type == Kind::Gap) return ShowGap(data.League, data.Count);
    ShowPlayer(data.UserRating, data.Type == Kind::Own);
}

void HallOfFameItemView::ShowPlayer(const UserRating& player, bool isOwn) const {
    for (const auto& border : CellBorders) border->SetActive(!isOwn);
    StatusOnline->SetActive(isOwn);
    StatusOffline->SetActive(!isOwn);
    DivisionPlace->SetText(std::to_string(player.DivisionRank));
    ScreenName->SetText(player.Username());

    // A change of +15 on a rating of 1200 shows "1200" and a green "(+15)"; a change of -8 shows a
    // red "(-8)". Without a change, the plain points cell takes the place of the other.
    const int change = player.RatingDiff;
    PointsCell->SetActive(change == 0);
    PointsChangeCell->SetActive(change != 0);
    (change == 0 ? Points : PointsWithPointsChange)->SetText(std::to_string(player.Rating));
    PointsChange->SetRichText(fmt::format("<color={}>({:+})</color>", change > 0 ? "#18FF00FF" : "#FF0000FF", change));

    const bool inSeries = player.PromoDTO.PromoGame;
    for (const auto& cell : {GamesTotalCell, MedalsCell, CountryCell, StatusCell}) cell->SetActive(!inSeries);
    PromoCell->SetActive(inSeries);
    // The four cells hidden above keep their old contents, which the next row without a series
    // overwrites.
    if (inSeries) return PromoSeriesView->Set(player.PromoDTO, player.League, player.Division);
    GamesTotal->SetText(std::to_string(player.GamesTotal));
    Medals->SetText(std::to_string(player.AchievementsCounter));
    Country->SetSprite(FlagOf(player.Country));
}

void HallOfFameItemView::ShowGap(TLeague league, int count) const {
    Say(*RazdelLabel, {"MainMenu/HallOfFame/RazdelLabel", count});
    League->SetSprite(LeagueMarkOf(league));
    Say(*LeagueLabel, {"MainMenu/HallOfFame/RazdelLeagueLabel",
                       Translate(fmt::format("Common/Leagues/Genitive2/{}", NameOf(league)))});
}

void HallOfFameItemView::ShowProfile() const {
    // The own row and the gap row ignore the tap.
    if (_data.Type != Kind::Other) return;
    Popups().ShowPopup(PopupType::UserProfile, PopupProfileArgs{.Uid = _data.UserRating.Id}, Owner());
}

}  // namespace tavik
