#pragma once

#include <vector>

#include "rules/score/ScoreLine.h"

namespace tavik {

/// Turns the rows of the finished deals into the rows that the score sheet draws.
class ScoreInterpreter {
public:
    /// `pools` holds the index of each pool's last deal, ascending.
    explicit ScoreInterpreter(std::vector<int> pools) : _pools(std::move(pools)) {}
    virtual ~ScoreInterpreter() = default;

    static std::vector<int> PoolsOf(bool isShort) { return isShort ? std::vector{3, 7} : std::vector{7, 11, 19, 23}; }

    virtual std::vector<ScoreLine> InterpreteScore(const std::vector<ScoreLine>& /*rows*/) { return {}; }

    /// The overall total of the last run.
    ScoreLine TotalScoreLine{false, ScoreLineType::TotalScore};

protected:
    std::vector<int> _pools;
};

/// The pool rules, which all rule sets share:
///
/// - Three zeros in a pool strike out the player's best score before the third of them, at most twice a pool.
/// - Who makes every bid of a pool strikes out the next player's best score, unless that player did the same, and
///   counts their own best score twice, unless the previous player did the same.
///
/// A "best score" is at least 100 and never that of the pool's last deal.
class ClassicScoreInterpreter : public ScoreInterpreter {
public:
    using ScoreInterpreter::ScoreInterpreter;

    /// For each pool begun: its deals, empty rows for those to come, its subtotal and, but for the first, the total.
    std::vector<ScoreLine> InterpreteScore(const std::vector<ScoreLine>& rows) override;
    /// Marks the deals so far of a pool of `length` deals, and adds its empty rows and its subtotal.
    static std::vector<ScoreLine> CalcPool(std::vector<ScoreLine> rows, int length);
};

}  // namespace tavik
