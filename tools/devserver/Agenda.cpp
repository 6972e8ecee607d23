/*
 * Steps a clock by hand and runs what falls due in order of time, with equal times in the order
 * they were added.
 */
#include "devserver/Agenda.h"

namespace tavik::devserver {

DateTime Agenda::In(double seconds) const {
    return _now + std::chrono::round<DateTime::duration>(std::chrono::duration<double>(std::max(seconds, 0.0)));
}

void Agenda::Advance(double seconds) {
    const DateTime end = In(seconds);
    while (!_due.empty() && _due.begin()->first <= end) {
        // Taken out of the map before it runs, so a call may schedule another, which this loop
        // still reaches if it is due by `end`.
        const auto next = _due.extract(_due.begin());
        _now = next.key();
        next.mapped()();
    }
    _now = end;
}

void Alarm::Set(double seconds, std::function<void()> call) {
    _agenda.After(seconds, {_pending.emplace(), std::move(call)});
}

}  // namespace tavik::devserver
