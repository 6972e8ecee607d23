#include "results/sheet/ScoreLineView.h"

#include "engine/Node.h"
#include "results/sheet/ScorePointView.h"

namespace tavik {

int ScoreLineView::Set(int gameLeader, const ScoreLine& line, int index, bool precalculate) {
    ScoreLineType = line.Type;
    IsEmpty = line.Empty;
    _gameLeader = gameLeader;
    Container->SetActive(!line.Empty);
    if (line.Empty) return index;

    for (int column = 1; column <= kSeatCount; ++column) {
        ScorePoints[column - 1]->Set(line.Type, line.ScorePoints[ReOrder(column)], index++, precalculate);
    }
    return index;
}

void ScoreLineView::Hide() {
    Container->SetActive(false);
    ScoreLineType = ScoreLineType::Hidden;
}

bool ScoreLineView::IsFree() const {
    return IsEmpty || ScoreLineType == ScoreLineType::Hidden || ScoreLineType == ScoreLineType::NormalOrders;
}

}  // namespace tavik
