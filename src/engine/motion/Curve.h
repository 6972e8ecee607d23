#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace tavik {

/// Maps the share of a tween's time that has passed to the share of its way.
using Easing = std::function<float(float)>;

namespace ease {
float Linear(float t);
/// 3t² − 2t³: leaves and arrives at rest.
float Smooth(float t);
float InQuad(float t);
float OutQuad(float t);
float InCubic(float t);
float InOutCubic(float t);
float OutQuart(float t);
float InOutSine(float t);
}  // namespace ease

struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InSlope = 0;
    float OutSlope = 0;
};

/// A cubic curve through keyframes, level before the first and after the last. It can serve as an `Easing`.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);

    void AddKey(Keyframe key);
    float operator()(float time) const;
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().Time; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace tavik
