#pragma once

#include <optional>
#include <vector>

#include "base/Color.h"
#include "engine/Component.h"
#include "records/UserRating.h"

namespace tavik {

class Graphic;
class Image;
class Label;
class PromoSeriesView;
class SpriteNormalizer;

/// What the profile panel and its older twin both show of a player.
class ProfilePanel : public Component {
public:
    Ref<SpriteNormalizer> Avatar;

    /// The bar through the division. The longer of its two children is always `NewProgress`.
    Ref<Node> Progress, OldProgress, NewProgress;
    /// Takes the bar's place during a series.
    Ref<PromoSeriesView> PromoSeries;

    /// May be empty.
    Ref<Image> LeagueMark;
    Ref<Label> LegaueName, Points, PointsChange;
    Ref<Node> PointsChangeGO;
    Ref<Graphic> PointsChangeBackground;
    Color PositiveChange, NegativeChange;
    Ref<Label> Place, GamesTotal, WinsTotal, FirstPlace;

    Ref<Label> ScreenNameMini, ChipsMini, RatingMini;
    Ref<Image> LeagueFrameMini, LeagueMarkMini;

    std::vector<Ref<Image>> BoosterIcons;
    /// May be empty.
    std::vector<Ref<Node>> BoosterIconsPlus;

    /// Without `updateAvatar` the picture is left as it is.
    virtual void SetRating(const UserRating& rating, bool updateAvatar) = 0;

    /// The share of its division that a rating has come through; 0 in a division of no height.
    static float DivisionShare(const UserRating& rating, std::int64_t points);
    /// With halves rounded to the even neighbour.
    static int WinPercent(const UserRating& rating);

    void Awake() override;

protected:
    enum class Bars { One, Two };

    /// False when the record has no picture.
    bool LoadAvatar(const UserRating& rating) const;
    void ShowProgress(const UserRating& rating, Label& division, Bars bars, float shortestBar) const;
    void ShowStanding(const UserRating& rating) const;
    void ShowMiniProfile(const UserRating& rating) const;
    void ShowBoosters(const UserRating& rating) const;
    static std::int64_t GamesOf(const UserRating& rating);
    virtual void OnLocalize();

    std::optional<UserRating> _rating;
};

}  // namespace tavik
