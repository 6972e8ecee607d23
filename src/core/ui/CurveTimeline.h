#pragma once

#include <vector>

#include "base/Geometry.h"
#include "engine/motion/Curve.h"

namespace tavik {

/// Cubic Bezier easings from (0, 0) to (1, 1), one for each pair of neighbouring frames, each kept as ten straight
/// pieces.
class CurveTimeline {
public:
    static constexpr float LINEAR = 0, STEPPED = 1, BEZIER = 2;
    /// The numbers of one curve: its type, then nine points.
    static constexpr int BEZIER_SIZE = 19;

    explicit CurveTimeline(int frameCount);

    void SetCurve(int frameIndex, float cx1, float cy1, float cx2, float cy2);
    /// `percent` is clamped to 0..1.
    float GetCurvePercent(int frameIndex, float percent) const;

private:
    std::vector<float> _curves;
};

namespace ease {
/// A timeline of one curve, as a tween's easing.
Easing Bezier(float cx1, float cy1, float cx2, float cy2);
}  // namespace ease

}  // namespace tavik
