#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tavik {

/// `co_await NextFrame{}`
struct NextFrame {};

/// `co_await Seconds{0.5f}`: game time, and at least one frame.
struct Seconds {
    float value;
};

/// `co_await Until{[&] { return packs.IsComplete(); }}`: asked once a frame, from the next frame on.
struct Until {
    std::function<bool()> condition;
};

/// Work spread over frames: a coroutine handed to `Component::StartRoutine`. It may `co_await` the three waits above
/// or another routine. Its parameters should be values, and it should not be a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    /// Runs on to the next wait if the current one is over. False once the routine has ended.
    bool Advance();
    /// The game time at which the current wait ends, one that has passed for a wait of a frame; none for a condition,
    /// which only asking tells.
    std::optional<double> Due() const;
    /// The game time at which the current wait ends, for a wait of some seconds only.
    std::optional<double> TimeDue() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

struct Routine::promise_type {
    struct Pause {
        bool skipped = false;
        bool await_ready() const { return skipped; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    Pause await_transform(NextFrame);
    Pause await_transform(Seconds seconds);
    Pause await_transform(Until until);
    Pause await_transform(Routine inner);

    std::function<bool()> waitIsOver;
    std::optional<double> due;
    std::shared_ptr<Routine> inner;  // the routine being waited for
};

}  // namespace tavik
