#pragma once

#include "engine/Component.h"
#include "rules/score/ScoreLine.h"

namespace tavik {

class ScorePointView;

/// One row of the score sheet. The seat after the game's leader stands first, and the leader last.
class ScoreLineView : public Component {
public:
    /// From left to right.
    std::array<Ref<ScorePointView>, kSeatCount> ScorePoints;
    Ref<Node> Container;
    /// Of the row drawn last.
    tavik::ScoreLineType ScoreLineType = ScoreLineType::Hidden;
    bool IsEmpty = false;

    /// Returns the variant index for the next row.
    int Set(int gameLeader, const ScoreLine& line, int index, bool precalculate);
    void Hide();
    /// The seat in column 1 to 4.
    int ReOrder(int column) const { return WrapSeat(WrapSeat(_gameLeader) + column); }
    /// It holds no score yet.
    bool IsFree() const;

private:
    int _gameLeader = 1;
};

}  // namespace tavik
