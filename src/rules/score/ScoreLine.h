#pragma once

#include "base/Json.h"
#include "rules/GameEnums.h"
#include "rules/Seats.h"

namespace tavik {

/// A deal, a pool's subtotal, a running total, the bids of the deal being played, or a row that is not drawn.
enum class ScoreLineType { Normal, SupportingScore, TotalScore, NormalOrders, Hidden };

/// One seat's cell of the score sheet.
struct ScorePoint {
    int Score = 0;
    int Ordered = 0;
    int Taken = 0;
    bool TakenSuccess = true;
    int TavikCount = 0;

    // Marks of the score interpreter.
    /// In a subtotal or total: its pool has all its deals.
    bool Complete = false;
    /// A zero that has been counted towards a penalty.
    bool HishtUsed = false;
    /// Counts twice.
    bool Premium = false;
    /// Struck out.
    bool Debited = false;

    bool operator==(const ScorePoint&) const = default;
};

/// One row of the score sheet.
struct ScoreLine {
    bool Empty = false;
    ScoreLineType Type = ScoreLineType::Normal;
    PerSeat<ScorePoint> ScorePoints;

    /// Scores a finished deal.
    ScoreLine(GameRules rules, const SeatMap<int>& orders, const SeatMap<int>& takens, const SeatMap<int>& taviks,
              int lenghtDistribution);
    ScoreLine(bool empty, ScoreLineType type, const SeatMap<int>& orders = {});
    explicit ScoreLine(const Json& row);

    Json ToJson() const;
    /// Equal scores share a place. -1 for a seat that does not exist.
    int CalcPlace(int position) const;

    bool operator==(const ScoreLine&) const = default;
};

/// What a bid and the tricks taken on it are worth in a deal of `length` cards.
int DealScore(GameRules rules, int bid, int taken, int length);

}  // namespace tavik
