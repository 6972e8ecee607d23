#pragma once

#include <chrono>
#include <functional>

namespace tavik {

class Application;

/// What a frame loop takes between a frame's step and its painting: what falls due or comes back early in the frame,
/// such as the end of a short pause or the reply of a server close by. Each link of a chain of such things would
/// otherwise wait for the next frame, which a display that paces the painting holds back until its refresh.
struct FrameSteps {
    using Steady = std::chrono::steady_clock;

    /// Waits up to so many seconds for input or a wake from another thread, and says whether one came.
    std::function<bool(double seconds)> Wait;
    /// Steps the application by the time since its last step.
    std::function<void()> Step;

    /// Steps again while a delayed call or a wait of some seconds falls due, or a request sent since `began` may be
    /// answered, before `paintBy`, and while a step as long as the longest taken would end by then. Stops when the
    /// game quits. Says how many more steps it took.
    int TakeUntil(Application& app, Steady::time_point began, Steady::time_point paintBy) const;

    /// However much comes in, the frame is painted after so many more steps.
    static constexpr int kMostSteps = 8;
};

}  // namespace tavik
