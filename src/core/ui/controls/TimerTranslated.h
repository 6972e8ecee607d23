#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "base/Event.h"
#include "engine/Clock.h"
#include "engine/Component.h"

namespace tavik {

class Label;

/// A label that counts down to a moment.
class TimerTranslated : public Component {
public:
    using Duration = DateTime::duration;

    /// Each number is the whole time left in its unit, rounded, instead of that unit's part of it.
    bool UseTotal = false;
    /// The units that `ConcatinateTimeParts` joins.
    bool UseHours = true, UseMinutes = true, UseSeconds = true, UseMiliseconds = true;
    /// `TextFromat` is a term.
    bool TranslatePattern = false;
    /// The four labels are terms. Without this, the eight arguments have no labels.
    bool TranslateTimeLabels = false;
    /// The format gets one argument, all numbers and labels joined, instead of eight: hours, their label, and so on.
    bool ConcatinateTimeParts = false;
    std::string TextFromat = "{0}";
    std::string HourLabel = "ч  ", MinuteLabel = "м ", SecondLabel = "с ", MsecondLabel = "мс ";
    /// May be empty.
    Ref<Label> lblTimer;
    Event<> TimeOut;

    void SetTimeLeft(Duration timeLeft);
    /// Counts while its node is active.
    void Run();
    void Stop() { _countdown.Cancel(); }
    void Show();
    void Hide();

private:
    Routine CountDown();
    std::string Format(Duration remaining) const;

    std::optional<DateTime> _endTime;
    Task _countdown;
};

}  // namespace tavik
