/*
 * Ranks players for the top lists and for the hall of fame of one division. Both start from
 * Players.Ranked(), whose order they keep unless a period's score decides, and cut out rows with
 * Slice. Rows are player pointers and become text only in Entries, when the answer is put
 * together.
 */
#include "base/Algorithms.h"
#include "devserver/accounts/Population.h"
#include "devserver/accounts/Profile.h"
#include "devserver/routes/Routes.h"

namespace tavik::devserver {
namespace {

constexpr int kTopLength = 20;
constexpr int kHallTopLength = 10;
/// How many players above and below the own row the hall shows.
constexpr int kHallReach = 5;
constexpr int kMadeUpDailyRange = 120;
constexpr int kMadeUpMonthlyRange = 900;

using Ranking = std::vector<Account*>;

/// The players from `first` up to `end`, as far as the ranking goes.
Ranking Slice(const Ranking& ranking, int first, int end) {
    // The end is pulled in first and the start is then held to it, so the range can be empty but
    // never reversed. With 12 players, 10 to 30 gives the last two and 15 to 30 gives none.
    end = std::min(end, CountOf(ranking));
    return {ranking.begin() + std::min(first, end), ranking.begin() + end};
}

/// Each entry is the text of a profile, not an object.
Wire Entries(const Ranking& ranking) {
    return Wire::ArrayOf(ranking, [](const Account* player) { return ShortProfile(*player).Text(); });
}

// The ranking is taken by value because it is sorted and cut here, while the caller uses its own
// copy again.
Wire PeriodTop(Ranking ranking, PeriodScore Account::*period, DateTime start, DateTime end, int madeUpRange) {
    // Runs during the sort and again for "score_list", so it must give the same number for a
    // player both times, or the list would not match its order.
    const auto score = [&](const Account* player) {
        return (player->*period).In(start) + MadeUpScore(*player, start, madeUpRange);
    };
    // A stable sort leaves players with equal scores in the order of the overall ranking.
    std::ranges::stable_sort(ranking, std::greater(), score);
    ranking = Slice(ranking, 0, kTopLength);
    return Wire::Object({
        {"started_at", start},
        {"finished_at", end},
        {"completed", false},
        {"reward_1_id", 0},
        {"reward_2_id", 0},
        {"reward_3_id", 0},
        {"user_list", Entries(ranking)},
        {"score_list", Wire::ArrayOf(ranking, score)},
    });
}

Response Tops(const Call& call, Account&) {
    const Ranking all = call.State.Players.Ranked();
    const DateTime now = call.State.Now();
    const DateTime today = StartOfDay(now);
    Wire periods = Wire::Array();
    periods.Add(PeriodTop(all, &Account::Daily, today, today + std::chrono::days(1), kMadeUpDailyRange));
    periods.Add(PeriodTop(all, &Account::Monthly, StartOfMonth(now), StartOfMonth(now, 1), kMadeUpMonthlyRange));
    return Response::Data(
        Wire::Object({{"rating_top_20", Entries(Slice(all, 0, kTopLength))}, {"temporary_tops", periods}}));
}

Wire LadderDetails() {
    Wire leagues = Wire::Array();
    // Rungs are numbered through all leagues, while "index" starts at 0 in each. The last league
    // is cut off at kTopRung and may have fewer divisions.
    for (int first = 0; first <= kTopRung; first += kDivisionsPerLeague) {
        const int last = std::min(first + kDivisionsPerLeague - 1, kTopRung);
        Wire divisions = Wire::Array();
        for (int rung = first; rung <= last; ++rung) {
            divisions.Add(Wire::Object({{"min", FloorOf(rung)}, {"max", CeilingOf(rung)}, {"index", rung - first}}));
        }
        leagues.Add(Wire::Object({{"min", FloorOf(first)}, {"max", CeilingOf(last)}, {"divisions", divisions}}));
    }
    return Wire::Object({{"leagues", leagues}});
}

Response HallOfFame(const Call& call, Account& me) {
    const int league = std::clamp(call.Fields.Int("league"), 0, kTopLeague);
    const int division = std::clamp(call.Fields.Int("division"), 0, kDivisionsPerLeague - 1);
    // Turns league and division into one rung: with 3 divisions per league, league 2 and division
    // 1 give 2 x 3 + 1 = 7. The limit matters where the last league is shorter than the others.
    const int rung = std::min(league * kDivisionsPerLeague + division, kTopRung);
    const Ranking ranking =
        Filtered(call.State.Players.Ranked(), [&](const Account* player) { return player->Ladder.Rung == rung; });

    // This equals the size of the ranking when the caller is not in the division shown, and the
    // segment is then empty.
    const int own = static_cast<int>(std::ranges::find(ranking, &me) - ranking.begin());
    // The segment starts at index 10 at the earliest, so it never repeats the top ten. A player at
    // index 12 gets indices 10 to 17, which are ranks 11 to 18; one at index 3 would end at 9,
    // before the start, and gets an empty segment.
    const int segmentStart = std::max(own - kHallReach, kHallTopLength);
    const int segmentEnd = own < CountOf(ranking) ? own + kHallReach + 1 : 0;
    return Wire::Object({
        {"top", Entries(Slice(ranking, 0, kHallTopLength))},
        {"top_first_rank", 1},
        {"segment", Entries(Slice(ranking, segmentStart, segmentEnd))},
        {"segment_first_rank", segmentStart + 1},
        {"division_size", CountOf(ranking)},
        {"ladder_details", LadderDetails()},
    });
}

}  // namespace

void AddRankingRoutes(Routes& routes) {
    routes.SignedIn("GET /api/top", Tops);
    routes.SignedIn("GET /api/users/hall", HallOfFame);
}

}  // namespace tavik::devserver
