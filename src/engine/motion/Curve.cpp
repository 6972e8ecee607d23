/*
 * Supplies easing functions for fractions from 0 to 1, and a curve through keyframes with a slope
 * on either side of each. Keys are kept sorted by time, which the search during evaluation relies
 * on. Outside its keys the curve holds the nearest one's value.
 */
#include "engine/motion/Curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavik {

namespace ease {

float Linear(float t) {
    return t;
}

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

float InQuad(float t) {
    return t * t;
}

float OutQuad(float t) {
    return 1 - InQuad(1 - t);
}

float InCubic(float t) {
    return t * t * t;
}

float InOutCubic(float t) {
    // The second half mirrors the first: 0.75 gives 1 - 0.125 / 2 = 0.9375.
    return t < 0.5f ? InCubic(2 * t) / 2 : 1 - InCubic(2 - 2 * t) / 2;
}

float OutQuart(float t) {
    return 1 - InQuad(InQuad(1 - t));
}

float InOutSine(float t) {
    return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
}

}  // namespace ease

Curve::Curve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

void Curve::AddKey(Keyframe key) {
    // A key at a time already taken goes after the existing one, which makes the curve jump there.
    _keys.insert(std::ranges::upper_bound(_keys, key.Time, {}, &Keyframe::Time), key);
}

float Curve::operator()(float time) const {
    if (_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::Time);
    if (next == _keys.begin()) return next->Value;
    const Keyframe& from = *(next - 1);
    if (next == _keys.end()) return from.Value;

    // Never 0, even with keys at equal times: `from` is at or before `time`, and `next` is
    // strictly after it.
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    // Vanishes at both keys, so it bends the curve to their slopes without moving it off their
    // values; smoothing alone is level at both ends.
    const float bulge = span * t * (1 - t) * (from.OutSlope * (1 - t) - next->InSlope * t);
    return from.Value + (next->Value - from.Value) * ease::Smooth(t) + bulge;
}

}  // namespace tavik
