/*
 * Computes what a deal is worth and converts rows of the score sheet to and from JSON. A finished
 * deal is scored through DealScore(), while a row read from JSON keeps its stored score. The JSON
 * holds scores, bids, tricks and Tavik holders only, so the row type and the interpreter's marks
 * are not carried over.
 */
#include "rules/score/ScoreLine.h"

#include <algorithm>

namespace tavik {
namespace {

// A row's keys are numbers: each of these plus the seat, and two that name the holders of the Tavik cards.
constexpr std::pair<int, int ScorePoint::*> kColumns[] = {
    {0, &ScorePoint::Score}, {4, &ScorePoint::Ordered}, {8, &ScorePoint::Taken}};
constexpr const char* kTavikKeys[] = {"17", "18"};

}  // namespace

// In a Classic deal of 8 cards, 3 tricks on a bid of 3 give 200, all 8 on a bid of 8 give 800, and
// 2 on a bid of 3 give 20. Missing a bid with no tricks gives 0, or -200 in Yard. In Negative, 1
// trick on a bid of 4 gives 100 * (1 - 4) = -300.
int DealScore(GameRules rules, int bid, int taken, int length) {
    switch (rules) {
        case GameRules::Classic:
        case GameRules::Yard:
            if (taken == bid) return taken == length ? 100 * taken : 50 * taken + 50;
            return rules == GameRules::Yard && taken == 0 ? -200 : 10 * taken;
        case GameRules::Negative:
            if (taken == bid) return taken == 0 ? 50 : 100 * taken;
            return taken > bid ? 10 * taken : 100 * (taken - bid);
        default: return 0;
    }
}

ScoreLine::ScoreLine(GameRules rules, const SeatMap<int>& orders, const SeatMap<int>& takens,
                     const SeatMap<int>& taviks, int lenghtDistribution) {
    for (const int seat : kSeats) {
        const int bid = ValueOf(orders, seat), taken = ValueOf(takens, seat);
        // The values are matched to the fields of ScorePoint by position, so reordering those
        // fields would mix them up.
        ScorePoints[seat] = {DealScore(rules, bid, taken, lenghtDistribution), bid, taken, taken == bid,
                             ValueOf(taviks, seat)};
    }
}

ScoreLine::ScoreLine(bool empty, ScoreLineType type, const SeatMap<int>& orders) : Empty(empty), Type(type) {
    for (const int seat : kSeats) ScorePoints[seat].Ordered = ValueOf(orders, seat);
}

ScoreLine::ScoreLine(const Json& row) {
    for (const int seat : kSeats) {
        ScorePoint& point = ScorePoints[seat];
        for (const auto& [offset, field] : kColumns) point.*field = row[std::to_string(offset + seat)].Int();
        point.TakenSuccess = point.Ordered == point.Taken;
        // Both keys may name the same seat, which then counts 2.
        for (const char* key : kTavikKeys) point.TavikCount += row[key].Int() == seat;
    }
}

Json ScoreLine::ToJson() const {
    Json row;
    for (const auto& [offset, field] : kColumns) {
        for (const int seat : kSeats) row.Set(std::to_string(offset + seat), ScorePoints[seat].*field);
    }
    for (const char* key : kTavikKeys) row.Set(key, 0);
    for (const int seat : kSeats) {
        for (int held = 0; held < ScorePoints[seat].TavikCount; ++held) {
            // A key that still holds 0 is free. A seat with two cards fills "17" first, finds it
            // taken, and then fills "18".
            row.Set(kTavikKeys[row[kTavikKeys[0]].Int() == 0 ? 0 : 1], seat);
        }
    }
    return row;
}

int ScoreLine::CalcPlace(int position) const {
    if (!IsSeat(position)) return -1;
    const auto isAhead = [own = ScorePoints[position].Score](const ScorePoint& other) { return other.Score > own; };
    // The place is one more than the number of higher scores: 500, 300, 300, 100 give places 1, 2,
    // 2, 4.
    return 1 + static_cast<int>(std::ranges::count_if(ScorePoints.Values, isAhead));
}

}  // namespace tavik
