/*
 * Shows a number and counts it from one value to another. Launch writes the start value and
 * schedules LaunchInvoke, which runs the tween; counting from 100 to 200, a share of 0.5 writes
 * 150. SetValue and disabling the component both end a count.
 */
#include "store/chips/CurrencyCounter.h"

#include <array>
#include <cmath>

#include "base/Text.h"
#include "engine/draw/Label.h"
#include "engine/motion/Tweens.h"

namespace tavik {

void CurrencyCounter::Launch(int startValue, int endValue, float duration, float delay) {
    _startValue = startValue;
    _endValue = endValue;
    _duration = duration;
    Write(startValue);
    Invoke(&CurrencyCounter::LaunchInvoke, delay);
}

void CurrencyCounter::SetValue(int value) {
    KillAnimation();
    Write(value);
}

void CurrencyCounter::KillAnimation() {
    // Also drops a count that is still waiting for its delay, which would otherwise overwrite a
    // value set meanwhile.
    CancelInvoke();
    _sequence.Kill();
}

void CurrencyCounter::LaunchInvoke() {
    SetValue(_startValue);
    // In double precision: a float cannot hold every balance.
    const auto show = [this, from = static_cast<double>(_startValue), to = static_cast<double>(_endValue)](
                          float share) { Write(static_cast<int>(std::lround(std::lerp(from, to, double{share})))); };
    _sequence = Play(Count(0, 1, _duration, show));
}

void CurrencyCounter::Write(int value) const {
    CounterText->SetText(FormatPositional(Format, std::array{std::to_string(value)}));
}

}  // namespace tavik
