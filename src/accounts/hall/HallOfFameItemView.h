#pragma once

#include <vector>

#include "engine/Component.h"
#include "records/UserRating.h"

namespace tavik {

class Image;
class Label;
class PromoSeriesView;

/// One row of the hall of fame.
struct HallOfFameItemData {
    enum class Kind { Other, Own, Gap };

    Kind Type = Kind::Other;
    tavik::UserRating UserRating;
    /// Of a gap row: its league, and how many players it stands for.
    TLeague League = TLeague::newbie;
    int Count = 0;
};

/// Draws a player's row or the gap row.
class HallOfFameItemView : public Component {
public:
    Ref<Node> PointsCell, PointsChangeCell, GamesTotalCell, MedalsCell, CountryCell, StatusCell, PromoCell;
    Ref<Label> DivisionPlace, ScreenName, Points, PointsWithPointsChange, PointsChange, GamesTotal, Medals;
    Ref<Image> Country;
    Ref<Node> StatusOnline, StatusOffline;
    Ref<tavik::PromoSeriesView> PromoSeriesView;
    Ref<Label> RazdelLabel, LeagueLabel;
    Ref<Image> League;
    Ref<Node> MainBackground, OtherBackground;
    /// The gap row covers the player's cells.
    Ref<Node> RazdelContainer, PlayerContainer;
    std::vector<Ref<Node>> CellBorders;

    void SetData(const HallOfFameItemData& data);
    /// Only another player's row opens.
    void ShowProfile() const;

private:
    void ShowPlayer(const UserRating& player, bool isOwn) const;
    void ShowGap(TLeague league, int count) const;

    HallOfFameItemData _data;
};

}  // namespace tavik
