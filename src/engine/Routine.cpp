#include "engine/Routine.h"

#include <memory>

#include "engine/Application.h"

namespace tavik {

bool Routine::Advance() {
    promise_type& promise = _handle.promise();
    if (promise.waitIsOver && !promise.waitIsOver()) return true;
    promise.waitIsOver = nullptr;
    _handle.resume();
    return !_handle.done();
}

Routine::promise_type::Pause Routine::promise_type::await_transform(NextFrame) {
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Seconds seconds) {
    const Clock& clock = App().Time();
    waitIsOver = [&clock, due = clock.Time() + seconds.value] { return clock.HasReached(due); };
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Until until) {
    waitIsOver = std::move(until.condition);
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine inner) {
    if (!inner.Advance()) return {.skipped = true};
    waitIsOver = [inner = std::make_shared<Routine>(std::move(inner))] { return !inner->Advance(); };
    return {};
}

}  // namespace tavik
