/*
 * Drives a coroutine from wait to wait: each `await_transform` records in the promise what to wait
 * for, and `Advance` resumes once that is over. A routine that has ended must not be advanced
 * again.
 */
#include "engine/Routine.h"

#include <memory>

#include "engine/Application.h"

namespace tavik {

bool Routine::Advance() {
    promise_type& promise = _handle.promise();
    if (promise.waitIsOver && !promise.waitIsOver()) return true;
    // Cleared before resuming, because the coroutine's next wait fills these in again.
    promise.waitIsOver = nullptr;
    promise.inner = nullptr;
    _handle.resume();
    return !_handle.done();
}

std::optional<double> Routine::Due() const {
    const promise_type& promise = _handle.promise();
    return promise.inner ? promise.inner->Due() : promise.due;
}

std::optional<double> Routine::TimeDue() const {
    const promise_type& promise = _handle.promise();
    if (promise.inner) return promise.inner->TimeDue();
    // A wait for the next frame sets `due` as well, but leaves `waitIsOver` empty.
    return promise.waitIsOver ? promise.due : std::nullopt;
}

Routine::promise_type::Pause Routine::promise_type::await_transform(NextFrame) {
    due = App().Time().Time();
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Seconds seconds) {
    const Clock& clock = App().Time();
    due = clock.Time() + seconds.value;
    waitIsOver = [&clock, due = *due] { return clock.HasReached(due); };
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Until until) {
    waitIsOver = std::move(until.condition);
    due = std::nullopt;
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine inner) {
    // An inner routine that ends without waiting costs no frame.
    if (!inner.Advance()) return {.skipped = true};
    this->inner = std::make_shared<Routine>(std::move(inner));
    // Asking the condition is what advances the inner routine.
    waitIsOver = [inner = this->inner] { return !inner->Advance(); };
    return {};
}

}  // namespace tavik
