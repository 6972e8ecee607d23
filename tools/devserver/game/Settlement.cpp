#include "devserver/game/Settlement.h"

#include "devserver/World.h"
#include "devserver/accounts/Profile.h"
#include "devserver/content/Achievements.h"
#include "devserver/content/Goods.h"
#include "rules/score/ScoreInterpreter.h"

namespace tavik::devserver {
namespace {

// By place.
constexpr int kRatingPoints[] = {30, 10, -10, -20};
constexpr int kPotPercent[] = {60, 30, 10, 0};

/// The places that count as a win in a series.
constexpr int kWinningPlaces = 2;
constexpr int kAdsBonus = 10;
constexpr int kExactRunLength = 4;

/// The podium has room for one player in each place, so the earlier seat wins a tie.
int PlaceOf(int seat, const std::vector<ScoreLine>& rows, bool isShort) {
    ClassicScoreInterpreter interpreter(ScoreInterpreter::PoolsOf(isShort));
    interpreter.InterpreteScore(rows);
    const ScoreLine& total = interpreter.TotalScoreLine;
    int place = total.CalcPlace(seat);
    for (int earlier = 1; earlier < seat; ++earlier) place += total.CalcPlace(earlier) == total.CalcPlace(seat);
    return place;
}

void CountDealFeats(Account& player, int seat, const std::vector<ScoreLine>& rows) {
    int exactRun = 0;
    for (const ScoreLine& row : rows) {
        const ScorePoint& cell = row.ScorePoints[seat];
        int tricks = 0;
        for (const ScorePoint& any : row.ScorePoints.Values) tricks += any.Taken;
        exactRun = cell.TakenSuccess ? exactRun + 1 : 0;
        player.AddFeat(feat::kExactRuns, exactRun == kExactRunLength);
        player.AddFeat(feat::kZeroBids, cell.TakenSuccess && cell.Taken == 0);
        player.AddFeat(feat::kAllTricks, cell.TakenSuccess && cell.Taken == tricks && tricks > 1);
        player.AddFeat(feat::kTwoTaviks, cell.TavikCount == 2);
    }
}

void CountGameFeats(Account& player, int place, int halfTimePlace) {
    const bool won = place == 1;
    ++player.Places[place - 1];
    player.AddFeat(feat::kGames);
    player.AddFeat(feat::kWins, won);
    player.AddFeat(feat::kComebacks, won && halfTimePlace == kSeatCount);
    player.AddFeat(feat::kStreak, won ? 1 : -player.Feat(feat::kStreak));
    player.RaiseFeat(feat::kBestStreak, player.Feat(feat::kStreak));
    player.RaiseFeat(feat::kMostChips, player.Chips);
}

}  // namespace

Settlement::Settlement(World& world, Terms terms, const Seating& seating, const std::vector<ScoreLine>& rows)
    : _world(world), _terms(std::move(terms)) {
    const std::vector firstHalf(rows.begin(), rows.begin() + CountOf(rows) / 2);
    for (const int seat : kSeats) {
        Account& player = *seating[seat - 1];
        const Account before = player;
        Outcome& outcome = _outcomes[seat];
        outcome = {.Player = &player, .Place = PlaceOf(seat, rows, _terms.Short)};
        outcome.Before = RankedProfile(world.Players, player);
        PayChips(outcome);
        if (!_terms.Rated) continue;

        Rate(outcome);
        CountDealFeats(player, seat, rows);
        CountGameFeats(player, outcome.Place, PlaceOf(seat, firstHalf, _terms.Short));
        for (const Achievement& achievement : kAchievements) {
            if (achievement.TimesEarnedBy(player) > achievement.TimesEarnedBy(before)) {
                _achievements.Add(achievement.HeldBy(player));
            }
        }
    }
    for (Outcome& outcome : _outcomes.Values) outcome.After = RankedProfile(world.Players, *outcome.Player);
    world.Players.MarkChanged();
}

void Settlement::PayChips(Outcome& outcome) const {
    outcome.Chips = _terms.Bet * kSeatCount * kPotPercent[outcome.Place - 1] / 100 - _terms.Bet;
    outcome.Player->Unstake(_terms.Bet);
    outcome.Player->Chips += outcome.Chips;
}

void Settlement::Rate(Outcome& outcome) const {
    Account& player = *outcome.Player;
    player.DropExpired(_world.Now());
    const Standing before = player.Ladder;
    const bool won = outcome.Place <= kWinningPlaces;
    int points = outcome.Points = kRatingPoints[outcome.Place - 1];

    if (!won) {
        outcome.Protected =
            UseBooster(outcome, kFullShield, 0) || UseBooster(outcome, before.InSeries ? kSeriesShield : kShield, 0);
    } else if (!before.InSeries) {
        for (const Booster& booster : kBoosters) {
            const int bonus = outcome.Points * booster.BonusPercent / 100;
            if (bonus > 0 && UseBooster(outcome, booster.Codename, bonus)) points += bonus;
        }
    }

    player.Ladder.Change = 0;
    if (!outcome.Protected) player.Ladder.Record(points, won);
    outcome.Gain = player.Ladder.Change;
    player.AddFeat(feat::kPromotions, player.Ladder.Rung > before.Rung);
    CreditTops(player, std::max(points, 0));
    outcome.MayWatchAd = !outcome.Protected && !before.InSeries && !player.Ladder.InSeries &&
                         player.Ladder.Deflation == 0 && player.Ladder.Rung == before.Rung;
}

void Settlement::CreditTops(Account& player, int points) const {
    player.Daily.Add(StartOfDay(_world.Now()), points);
    player.Monthly.Add(StartOfMonth(_world.Now()), points);
}

bool Settlement::UseBooster(Outcome& outcome, std::string_view codename, int rating) {
    BoosterUnit* unit = outcome.Player->Installed(codename);
    if (!unit) return false;
    unit->Uses = std::max(unit->Uses - 1, 0);
    outcome.Rewards.push_back({"booster", codename, rating});
    return true;
}

bool Settlement::GrantAdsBonus(int seat) {
    Outcome& outcome = _outcomes[seat];
    if (!std::exchange(outcome.MayWatchAd, false)) return false;
    outcome.WatchedAd = true;
    outcome.Gain += kAdsBonus;
    outcome.Rewards.push_back({"bonus", "ads", kAdsBonus});
    outcome.Player->Ladder.AddBonus(kAdsBonus);
    CreditTops(*outcome.Player, kAdsBonus);
    outcome.After = RankedProfile(_world.Players, *outcome.Player);
    _world.Players.MarkChanged();
    return true;
}

Wire Settlement::Details(const Outcome& outcome) const {
    const auto line = [](const Reward& reward) {
        return Wire::Object({{"source", reward.Source}, {"sourcex", reward.Codename}, {"rating", reward.Rating}});
    };
    return Wire::Object({
        {"user_id", outcome.Player->Id},
        {"elo", outcome.Points},
        {"chips", outcome.Chips},
        {"chips_bet", _terms.Bet},
        {"win", outcome.Place <= kWinningPlaces},
        {"protected", outcome.Protected},
        {"details", Wire::ArrayOf(outcome.Rewards, line)},
    });
}

void Settlement::AddTo(Wire& command, int seat) const {
    const auto bySeat = [this](auto write) {
        Wire map = Wire::Object();
        for (const int each : kSeats) map.Set(each, std::invoke(write, _outcomes[each]));
        return map;
    };
    const auto total = [](const Outcome& outcome) {
        return Wire::Object({{"rating", outcome.Gain}, {"chips", outcome.Chips}, {"protected", outcome.Protected}});
    };
    command.Set("result", bySeat(&Outcome::Place))
        .Set("elo", bySeat(&Outcome::Points))
        .Set("users", bySeat(&Outcome::Before))
        .Set("updated_users", bySeat(&Outcome::After))
        .Set("details", bySeat([this](const Outcome& outcome) { return Details(outcome); }))
        .Set("total", bySeat(total))
        .Set("user_achievements", _achievements)
        .Set("is_reward_ads_allowed", _outcomes[seat].MayWatchAd)
        .Set("reward_ads_position", seat)
        .Set("reward_ads_applied", _outcomes[seat].WatchedAd);
}

}  // namespace tavik::devserver
