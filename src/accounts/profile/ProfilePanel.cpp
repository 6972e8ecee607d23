/*
 * Turns a rating into what the profile panels show: the progress bar or promotion series, the
 * standing, the small profile and the boosters. Derived panels call the Show methods from
 * SetRating and keep the record in _rating. A change of language draws that record again through
 * OnLocalize.
 */
#include "accounts/profile/ProfilePanel.h"

#include "accounts/profile/ProfileArt.h"
#include "accounts/promo/PromoSeriesView.h"
#include "base/Algorithms.h"
#include "core/ui/pictures/ImagesLoader.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Localize.h"

namespace tavik {

namespace {

/// From `shortest` units at a share of 0 to the parent's whole width at 1.
void SetBar(Node& bar, float share, float shortest) {
    // The anchors give the bar its share of the parent's width, and the size delta adds a part of
    // `shortest` that fades as the share grows. With a parent of 300 and a shortest bar of 20, a
    // share of 0 gives 20, 0.5 gives 150 + 10 = 160, and 1 gives 300.
    bar.SetAnchors({0, 0}, {share, 1})
        .SetPivot(align::Left)
        .SetAnchoredPosition({})
        .SetSizeDelta({shortest * (1 - share), 0});
}

}  // namespace

void ProfilePanel::Awake() {
    Localization::Current().LanguageChanged.Subscribe(*this, [this] {
        // Without a rating there is nothing to draw, and OnLocalize would dereference an empty
        // optional.
        if (IsActiveAndEnabled() && _rating) OnLocalize();
    });
}

void ProfilePanel::OnLocalize() {
    // The copy keeps the argument apart from _rating, which an override of SetRating may assign
    // while it still reads its parameter.
    SetRating(UserRating(*_rating), false);
}

float ProfilePanel::DivisionShare(const UserRating& rating, std::int64_t points) {
    // Widened before subtracting so that extreme bounds cannot overflow an int.
    const std::int64_t height = std::int64_t{rating.DivisionMax} - rating.DivisionMin;
    // For a division from 1000 to 1200, 1150 points give 0.75. Points outside the division are
    // clamped to 0 or 1.
    return height > 0 ? Clamp01(static_cast<float>(points - rating.DivisionMin) / static_cast<float>(height)) : 0;
}

std::int64_t ProfilePanel::GamesOf(const UserRating& rating) {
    return std::int64_t{rating.Place1} + rating.Place2 + rating.Place3 + rating.Place4;
}

int ProfilePanel::WinPercent(const UserRating& rating) {
    const std::int64_t games = GamesOf(rating);
    if (rating.Place1 <= 0 || games <= 0) return 0;
    // One win in 8 games is 12.5 and gives 12; three in 8 is 37.5 and gives 38.
    return Saturate(std::llrint(static_cast<float>(rating.Place1) * 100 / static_cast<float>(games)));
}

bool ProfilePanel::LoadAvatar(const UserRating& rating) const {
    if (!IsPictureAddress(rating.AvatarThumb())) return false;
    ImagesLoader::Instance()->LoadImg(rating.AvatarThumb(), Avatar, true, false);
    return true;
}

void ProfilePanel::ShowProgress(const UserRating& rating, Label& division, Bars bars, float shortestBar) const {
    const bool inSeries = rating.PromoDTO.PromoGame;
    Progress->SetActive(!inSeries);
    division.SetActive(!inSeries);
    PromoSeries->SetActive(inSeries);
    Place->SetText(std::to_string(rating.TotalRank));
    // The bars and the division text are hidden during a series, so they are left with their old
    // values.
    if (inSeries) return PromoSeries->Set(rating.PromoDTO, rating.League, rating.Division);

    const float now = DivisionShare(rating, rating.Rating);
    // RatingDiff is already part of Rating, so subtracting it gives the earlier points. With one
    // bar the change is ignored.
    const float before =
        bars == Bars::One ? now : DivisionShare(rating, std::int64_t{rating.Rating} - rating.RatingDiff);
    // The longer share goes to NewProgress after a gain and after a loss alike. Going from 0.5 to
    // 0.75 or from 0.75 to 0.5 gives the same two lengths.
    SetBar(*NewProgress, std::max(now, before), shortestBar);
    if (bars == Bars::Two) SetBar(*OldProgress, std::min(now, before), shortestBar);
    Say(division, {"MainMenu/Profile/Division", std::int64_t{rating.Division} + 1, rating.DivisionRank});
}

void ProfilePanel::ShowStanding(const UserRating& rating) const {
    const int change = rating.RatingDiff;
    if (LeagueMark) LeagueMark->SetSprite(LeagueMarkOf(rating.League));
    Say(*LegaueName, {LeagueTermOf(rating.League)});
    Points->SetText(std::to_string(rating.Rating));
    PointsChange->SetText(fmt::format("{}{}", change > 0 ? "+" : "", change));
    PointsChangeGO->SetActive(change != 0);
    if (change != 0) PointsChangeBackground->SetColor(change > 0 ? PositiveChange : NegativeChange);
    GamesTotal->SetText(std::to_string(GamesOf(rating)));
    WinsTotal->SetText(std::to_string(rating.Place1));
    FirstPlace->SetText(fmt::format("{}%", WinPercent(rating)));
}

void ProfilePanel::ShowMiniProfile(const UserRating& rating) const {
    LeagueFrameMini->SetSprite(LeagueFrameOf(rating.League));
    LeagueMarkMini->SetSprite(LeagueMarkOf(rating.League));
    ScreenNameMini->SetText(rating.Username());
    RatingMini->SetText(std::to_string(rating.Rating));
    ChipsMini->SetText(std::to_string(rating.Chips()));
}

void ProfilePanel::ShowBoosters(const UserRating& rating) const {
    for (int i = 0; i < CountOf(BoosterIcons); ++i) {
        // Active counts slots from 1, so icon 0 looks for 1. An empty slot gets the "add" icon.
        const UsersBooster* unit = FindBy(rating.Boosters, &UsersBooster::Active, i + 1);
        BoosterIcons[i]->SetSprite(unit ? BoosterIconOf(*unit) : BoosterIconOf("add"));
        // A paid group of 0 opens one slot, 1 opens two and 2 opens three.
        BoosterIcons[i]->SetActive(i <= static_cast<int>(rating.PayedGroup));
        if (i < CountOf(BoosterIconsPlus)) BoosterIconsPlus[i]->SetActive(!unit);
    }
}

}  // namespace tavik
