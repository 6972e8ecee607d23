#pragma once

#include <functional>
#include <map>
#include <optional>

#include "base/Callback.h"
#include "base/DateTime.h"

namespace tavik::devserver {

/// The server's clock and what is due on it. It moves only when it is told to.
class Agenda {
public:
    explicit Agenda(DateTime now) : _now(now) {}

    DateTime Now() const { return _now; }
    DateTime In(double seconds) const;
    void After(double seconds, Callback<> call) { _due.emplace(In(seconds), std::move(call)); }
    /// Makes each call that falls due, at its own time.
    void Advance(double seconds);

private:
    DateTime _now;
    std::multimap<DateTime, Callback<>> _due;
};

/// One pending call, dropped when it is replaced or the alarm is destroyed.
class Alarm {
public:
    explicit Alarm(Agenda& agenda) : _agenda(agenda) {}

    void Set(double seconds, std::function<void()> call);
    void Cancel() { _pending.reset(); }

private:
    Agenda& _agenda;
    std::optional<Object> _pending;
};

}  // namespace tavik::devserver
