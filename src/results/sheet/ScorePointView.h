#pragma once

#include "base/Geometry.h"
#include "engine/Component.h"
#include "rules/score/ScoreLine.h"

namespace tavik {

class FloatView;
class Image;
class SpriteArraysDictionary;

/// One cell of the score sheet. `index` picks the variant of its pictures; with `precalculate` it pencils in the sums
/// of an unfinished pool.
class ScorePointView : public Component {
public:
    static constexpr Vec2 kSize{128, 30};

    Ref<SpriteArraysDictionary> SpriteDictionary;
    Ref<Image> Prem, Order, Score, Delete, CheckMark;
    /// The first stands for one Tavik card in the hand, the other two for both.
    Ref<Image> Dot1, Dot2, Dot3;
    Ref<FloatView> Sum;

    void Set(ScoreLineType type, const ScorePoint& cell, int index, bool precalculate);
    void SetNormal(const ScorePoint& cell, int index);
    void SetPoolScore(const ScorePoint& cell, int index, bool precalculate);
    void SetTotalScore(const ScorePoint& cell, int index, bool precalculate);
    void SetOrders(const ScorePoint& cell, int index);
    void HideAll();
    void SetAplpha(float opacity);

private:
    void Write(Image& image, std::string_view code, int index) const;
};

ScorePointView& BuildScoreCell(Node& parent);

}  // namespace tavik
