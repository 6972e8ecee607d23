#include "results/podium/PodiumTotal.h"

#include "accounts/profile/ProfileArt.h"
#include "accounts/promo/PromoSeriesView.h"
#include "base/Algorithms.h"
#include "base/Text.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Localize.h"
#include "results/podium/FinalRecord.h"
#include "results/podium/PodiumTotalAnimations.h"
#include "results/podium/PodiumWords.h"
#include "results/sheet/ScoreListAnimations.h"

namespace tavik {
namespace {

constexpr float kSpacing = 12;
constexpr float kShortestBar = 32;
constexpr float kProgressDelay = 2, kBonusProgressDelay = 0.3f;
constexpr float kSwitchDelay = 0.133f, kSwitchDelayAfterLoading = 0.633f;
constexpr float kAchievementSize = 52, kAchievementPitch = 30;

int RatingLess(const UserRating& player, int points) {
    return Saturate(std::int64_t{player.Rating} - points);
}

}  // namespace

void PodiumTotal::SetInfo(int ownSeat, const GameCommandDTO& record) {
    _podium = record;
    const FinalRecord game(_podium, ownSeat);
    game.WarnOfMissingPlaces();
    Say(*ResultLabel, podium::ResultTitle(game.OwnPlace()));
    if (record.RoomType != RoomType::rating_game) return SetUnrated(game, record.RoomType == RoomType::room_game);

    SetRatingProgress(game.After(ownSeat));
    if (!game.HasProfile(ownSeat)) ProgressContainer->SetActive(false);
    SetRatingPedestals(game, kSpacing, {.Plain = -87.9f, .Promo = -37.9f, .Jump = -55.77f, .Deflation = -55.77f});
    SetRatingBotLine(game);
}

void PodiumTotal::Show() {
    Opening.Raise();
    Animations->Show();
    ScoreListAnimations->ShowBackBottomButton(kSwitchDelay);
}

void PodiumTotal::ShowAfterLoading() {
    Animations->ShowAfterLoading();
    ScoreListAnimations->ShowBackBottomButton(kSwitchDelayAfterLoading);
}

void PodiumTotal::ShowScoreList() {
    Animations->ShowScoreList();
}

void PodiumTotal::HideScoreList() {
    Animations->HideScoreList();
}

void PodiumTotal::ShowAdsBonus() {
    WatchAdvertisement("PodiumTotal");
}

void PodiumTotal::ApplyAdsBonus(const GameCommandDTO& bonus) {
    const FinalRecord update(bonus);
    const int seat = bonus.Position;
    if (!IsSeat(seat) || !bonus.UpdatedUsers.contains(seat)) return;
    const int k = FinalRecord(_podium).PedestalOf(seat);
    const int points = update.DetailsOf(seat).GetAdsBonusPoints();
    const int change = update.RatingChange(seat);

    const std::string text = fmt::format("{} <color=#C5FCA9>{}</color>", podium::Signed(std::int64_t{change} - points),
                                         podium::Signed(points));
    PointsChanges[k]->SetRichText(text).SetColor(ValueColor(change));
    RatingTotalValue->SetRichText(Translate("GamePlay/Podium/RatingForGame", text));
    NamesContainers[k]->SetAnchoredX(0);

    const UserRating& player = update.After(seat);
    Animations->RunProgress(kBonusProgressDelay, BarOf(player, player.Rating),
                            BarOf(player, RatingLess(player, player.RatingDiff)), RatingLess(player, points),
                            player.Rating, player.DivisionMax);
}

void PodiumTotal::SetRatingProgress(const UserRating& player) {
    const bool inSeries = player.PromoDTO.PromoGame;
    ProgressContainer->SetActive(!inSeries);
    PromoSeriesContainer->SetActive(inSeries);
    if (inSeries) return PromoSeriesView->Set(player);

    const int before = RatingLess(player, player.RatingDiff);
    OldProgressImage->SetColor(player.RatingDiff >= 0 ? ProgressPositiveColor : ProgressNegativeColor);
    NewProgressRect->SetSizeDelta(BarOf(player, before));
    OldProgressRect->SetSizeDelta(BarOf(player, before));
    Say(*PositionText, {"GamePlay/Podium/PlayerPositionFormat", Translate(LeagueTermOf(player.League)),
                        player.Division + 1LL, ToLower(Translate("Common/Division")), player.DivisionRank});
    Animations->ShowRating(before, player.DivisionMax);
    ProgressLeague->SetSprite(LeagueMarkOf(player.League));

    const auto [lower, higher] = std::minmax(before, player.Rating);
    Animations->RunProgress(kProgressDelay, BarOf(player, higher), BarOf(player, lower), before, player.Rating,
                            player.DivisionMax);
}

void PodiumTotal::SetRatingBotLine(const FinalRecord& game) {
    const int seat = game.OwnSeat();
    const ScoreDetail total = game.TotalOf(seat);
    const PromoParams& series = game.After(seat).PromoDTO;
    Say(*RatingTotalValue, {"GamePlay/Podium/RatingForGame", podium::Signed(total.Rating)});
    Say(*ChipsTotalValue, {"GamePlay/Podium/ChipsForGame", podium::Signed(total.Chips)});
    RatingGroup->SetActive(!series.PromoGame && !series.DeflationGame && !game.HasJumped(seat) && !total.Protected);
    const bool knowsAchievements = !Managers::Products().Achievements().empty();
    SetAchievements(knowsAchievements ? game.OwnAchievements() : std::vector<UserAchievement>());
}

void PodiumTotal::SetAchievements(const std::vector<UserAchievement>& earned) {
    NoAchievementsIcon->SetActive(earned.empty());
    AchievementsIconsContainer->SetActive(!earned.empty());
    if (earned.empty()) return;

    const int shown = std::min(CountOf(earned), CountOf(AchievementsIcons));
    for (int i = 0; i < CountOf(AchievementsIcons); ++i) {
        AchievementsIcons[i]->SetActive(i < shown);
        if (i < shown) AchievementsIcons[i]->SetSprite(podium::AchievementPicture(earned[i]));
    }
    AchievementsIconsContainer->SetSizeDelta(
        {kAchievementPitch * static_cast<float>(shown - 1) + kAchievementSize, kAchievementSize});
}

// A kind of game that this client does not know is shown like one against bots.
void PodiumTotal::SetUnrated(const FinalRecord& game, bool forChips) {
    Say(*PlaceLabel, podium::PlaceDescription(game.OwnPlace(), forChips ? "Free" : "Singleplayer"));
    for (const int seat : kSeats) {
        const int k = Seat(game, seat, game.PlayerName(seat), kSpacing);
        BoostersContainers[k]->SetActive(false);
        DeflationArrows[k]->SetActive(false);
        ChipsIcons[k]->SetActive(forChips);
        if (forChips) WriteChange(*ChipsChanges[k], game.TotalOf(seat).Chips);
    }
    ProgressContainer->SetActive(false);
    BotInfoGroup->SetActive(false);
    if (!forChips) NewGameButton->SetActive(false);
    Animations->CentrePedestals();
}

Vec2 PodiumTotal::BarOf(const UserRating& player, int rating) const {
    const double range = static_cast<double>(player.DivisionMax) - player.DivisionMin;
    const double share =
        range > 0 ? std::clamp((static_cast<double>(rating) - player.DivisionMin) / range, 0.0, 1.0) : 0;
    return {(kShortestBar - ProgressRect->Size().x) * static_cast<float>(1 - share), NewProgressRect->SizeDelta().y};
}

}  // namespace tavik
