/*
 * Turns cubic Bezier easings into tables of points and reads them back by linear interpolation.
 * `SetCurve` fills the table that `GetCurvePercent` searches, and `ease::Bezier` wraps a single
 * curve as a function.
 */
#include "core/ui/CurveTimeline.h"

#include <algorithm>

namespace tavik {

// There is one curve fewer than frames: 3 frames take 38 numbers, and 0 or 1 frame takes none.
CurveTimeline::CurveTimeline(int frameCount) : _curves(std::max(frameCount - 1, 0) * BEZIER_SIZE) {}

void CurveTimeline::SetCurve(int frameIndex, float cx1, float cy1, float cx2, float cy2) {
    // Forward differences for a parameter step of a tenth.
    const Vec2 first{cx1, cy1}, second{cx2, cy2};
    const Vec2 tmp = (second - first * 2) * 0.03f;
    const Vec2 jerk = ((first - second) * 3 + Vec2{1, 1}) * 0.006f;
    Vec2 acceleration = tmp * 2 + jerk;
    Vec2 step = first * 0.3f + tmp + jerk * 0.16666667f;
    Vec2 point = step;

    const int start = frameIndex * BEZIER_SIZE;
    // `at` throws for a frame without a curve, which guards the unchecked writes below.
    _curves.at(start) = BEZIER;
    for (int i = start + 1; i < start + BEZIER_SIZE; i += 2) {
        _curves[i] = point.x;
        _curves[i + 1] = point.y;
        step += acceleration;
        acceleration += jerk;
        point += step;
    }
}

// Finds the first point at or beyond `percent` and interpolates from the one before it. Between
// (0.1, 0.02) and (0.2, 0.08), 0.15 gives 0.05. A curve never set holds zeros and so acts as a
// straight line.
float CurveTimeline::GetCurvePercent(int frameIndex, float percent) const {
    percent = Clamp01(percent);
    Vec2 from{0, 0}, to{1, 1};
    const int start = frameIndex * BEZIER_SIZE;
    for (int i = start + 1; i < start + BEZIER_SIZE; i += 2) {
        const Vec2 point{_curves.at(i), _curves.at(i + 1)};
        if (point.x >= percent) {
            to = point;
            break;
        }
        from = point;
    }
    // An upright piece has no width, and dividing by it must be avoided.
    return to.x == from.x ? from.y : Lerp(from.y, to.y, (percent - from.x) / (to.x - from.x));
}

Easing ease::Bezier(float cx1, float cy1, float cx2, float cy2) {
    CurveTimeline timeline(2);
    timeline.SetCurve(0, cx1, cy1, cx2, cy2);
    // The timeline is captured by value, so the easing outlives this function.
    return [timeline](float t) { return timeline.GetCurvePercent(0, t); };
}

}  // namespace tavik
