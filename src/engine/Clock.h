#pragma once

#include <algorithm>
#include <cstdint>

#include "base/DateTime.h"

namespace tavik {

/// The application's only source of time. It moves when a frame is stepped and stands still within one.
class Clock {
public:
    explicit Clock(DateTime start) : _utc(start) {}

    /// Seconds of game time since the start; what delayed calls, routines and tweens run on.
    double Time() const { return _time; }
    /// Seconds of game time since the last frame.
    float DeltaTime() const { return _deltaTime; }
    /// Seconds since the start, stalls included.
    double RealTime() const { return _realTime; }
    DateTime UtcNow() const { return _utc; }
    DateTime LocalNow() const { return ToLocalTime(_utc); }
    std::uint64_t Frame() const { return _frame; }

    /// `rested`: how much of it the loop meant to sleep, with nothing moving, until something was due. That goes by in
    /// full, and only what went beyond it counts as a stall.
    void Advance(double seconds, double rested = 0) {
        rested = std::max(std::min(rested, seconds), 0.0);
        const double delta = std::min(seconds - rested, kLongestFrame) + rested;
        _deltaTime = static_cast<float>(delta);
        _time += delta;
        _realTime += seconds;
        _utc += std::chrono::round<DateTime::duration>(std::chrono::duration<double>(seconds));
        ++_frame;
    }

    /// Whether game time has come to `time`, forgiving the rounding of summed frames.
    bool HasReached(double time) const { return _time >= time - 1e-6; }

    /// A stall slows the game down rather than skipping its animations, so game time moves by no more in a frame.
    static constexpr double kLongestFrame = 1.0 / 3;

private:
    double _time = 0;
    double _realTime = 0;
    float _deltaTime = 0;
    DateTime _utc;
    std::uint64_t _frame = 0;
};

}  // namespace tavik
