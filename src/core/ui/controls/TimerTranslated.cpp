/*
 * Counts down to a stored end time and writes what is left into a label about three times a
 * second. `SetTimeLeft` must come before `Run`, which cancels a countdown under way and starts a
 * new routine. That routine formats the remaining time on each pass and raises `TimeOut` once the
 * end is reached.
 */
#include "core/ui/controls/TimerTranslated.h"

#include <cmath>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Application.h"
#include "engine/Localization.h"
#include "engine/Routine.h"
#include "engine/draw/Label.h"

namespace tavik {
namespace {

using namespace std::chrono_literals;

constexpr float kTickSeconds = 0.33f;

struct Unit {
    TimerTranslated::Duration length;
    int perLargerUnit;
    bool TimerTranslated::*isUsed;
    std::string TimerTranslated::*label;
};

constexpr Unit kUnits[] = {
    {1h, 24, &TimerTranslated::UseHours, &TimerTranslated::HourLabel},
    {1min, 60, &TimerTranslated::UseMinutes, &TimerTranslated::MinuteLabel},
    {1s, 60, &TimerTranslated::UseSeconds, &TimerTranslated::SecondLabel},
    {1ms, 1000, &TimerTranslated::UseMiliseconds, &TimerTranslated::MsecondLabel},
};

// For 90 minutes, the parts are 1 hour and 30 minutes, while the totals are 2 hours, rounded from
// 1.5, and 90 minutes.
long long NumberOf(const Unit& unit, TimerTranslated::Duration time, bool total) {
    if (!total) return time / unit.length % unit.perLargerUnit;
    return std::llrint(static_cast<float>(std::chrono::duration<double>(time) / unit.length));
}

}  // namespace

void TimerTranslated::SetTimeLeft(Duration timeLeft) {
    constexpr Duration kLongest = std::chrono::years(100);  // the clock overflows not far beyond
    // A moment is stored, not a length, and `CountDown` reads it anew on each pass, so a call
    // during a countdown moves its end.
    _endTime = App().Time().UtcNow() + std::clamp(timeLeft, -kLongest, kLongest);
}

void TimerTranslated::Run() {
    if (!_endTime) return log::Error("Timer !initiated");
    Stop();
    Show();
    // A handler of an immediate `TimeOut` may have started the next countdown.
    if (const Task countdown = StartRoutine(CountDown()); countdown.IsPending()) _countdown = countdown;
}

void TimerTranslated::Show() {
    if (lblTimer) lblTimer->SetActive(true);
}

void TimerTranslated::Hide() {
    if (lblTimer) lblTimer->SetActive(false);
}

Routine TimerTranslated::CountDown() {
    while (*_endTime > App().Time().UtcNow()) {
        if (lblTimer) lblTimer->SetText(Format(*_endTime - App().Time().UtcNow()));
        // The end is noticed only after a wait, so `TimeOut` can come about a tick late.
        co_await Seconds{kTickSeconds};
    }
    log::Info("OnTimeOut");
    TimeOut.Raise();
}

std::string TimerTranslated::Format(Duration remaining) const {
    std::vector<std::string> arguments(ConcatinateTimeParts ? 1 : 0);
    for (const Unit& unit : kUnits) {
        const std::string number = std::to_string(NumberOf(unit, remaining, UseTotal));
        const std::string label = TranslateTimeLabels ? Translate(this->*unit.label) : this->*unit.label;
        if (!ConcatinateTimeParts) {
            // Without translation a label still takes its place as an empty string, so minutes
            // stay at {2} and seconds at {4} either way. The `Use` flags have no effect in this
            // mode.
            arguments.insert(arguments.end(), {number, TranslateTimeLabels ? label : std::string()});
        } else if (this->*unit.isUsed) {
            arguments.front() += number + label;
        }
    }
    return FormatPositional(TranslatePattern ? Localization::Current().Find(TextFromat) : TextFromat, arguments);
}

}  // namespace tavik
