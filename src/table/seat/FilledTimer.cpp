/*
 * Runs the ring as a coroutine that redraws it each frame from an absolute end time. A full ring
 * stands for move time plus penalty, and both warnings are measured against that total. `Run`
 * replaces any earlier run, and running out ends in `Stop`, which hides all the images.
 */
#include "table/seat/FilledTimer.h"

#include "base/Geometry.h"
#include "core/device/HapticManager.h"
#include "engine/Application.h"
#include "engine/Routine.h"
#include "engine/draw/Graphic.h"

namespace tavik {
namespace {

using namespace std::chrono_literals;
using Milliseconds = FilledTimer::Milliseconds;

constexpr Milliseconds kShortestPenalty = 100ms;
// Shares of the total time.
constexpr double kFirstWarningSpent = 0.33;
// The first warning is dropped when the penalty is a large part of the total: with 10 s to move
// and 10 s of penalty, 10 is not above 12.
constexpr double kFirstWarningLeastMoveTime = 0.6f;
constexpr double kLastWarningLeft = 0.25;

/// With a quarter of the move time left, the penalty mark blinks once and fades away.
float PenaltyMarkAlpha(Milliseconds sinceQuarter) {
    // Before the quarter the argument is negative and the alpha clamps to 1. After the blink it is
    // full until 200 ms, half at 450 ms and gone at 700 ms.
    if (sinceQuarter > 0ms && sinceQuarter < 100ms) return 0;
    return Clamp01(static_cast<float>((700ms - sinceQuarter) / 500ms));
}

float Share(Milliseconds part, Milliseconds whole) {
    return whole > 0ms ? Clamp01(static_cast<float>(part / whole)) : 0;
}

}  // namespace

void FilledTimer::Run(Milliseconds duration, Milliseconds timeLeft, Milliseconds timePenalty, bool useHaptic,
                      Callback<> firstTimeWarn, Callback<> secondTimeWarn) {
    _useHaptic = useHaptic;
    _firstTimeWarn = std::move(firstTimeWarn);
    _secondTimeWarn = std::move(secondTimeWarn);
    _endTime = App().Time().UtcNow() + std::chrono::round<DateTime::duration>(timeLeft);
    _duration = duration;
    _durationTotal = duration + timePenalty;

    for (const auto& image : {Track, FirstFilledImage, SecondFilledImage}) image->SetEnabled(true);
    ZeroFilledImage->SetEnabled(timePenalty > kShortestPenalty);
    ZeroFilledImage->SetFillAmount(Share(timePenalty, _durationTotal));

    // A run still going must end first, or two coroutines would draw the same ring.
    _routine.Cancel();
    _routine = StartRoutine(UpdateTimer());
}

void FilledTimer::Stop() {
    _routine.Cancel();
    for (const auto& image : {Track, FirstFilledImage, SecondFilledImage, ZeroFilledImage}) image->SetEnabled(false);
    SetAlpha(*SecondFilledImage, 0);
}

void FilledTimer::SetAlpha(Graphic& image, float value) {
    image.SetAlpha(value);
}

Routine FilledTimer::UpdateTimer() {
    bool firstArmed = _duration > _durationTotal * kFirstWarningLeastMoveTime;
    bool secondArmed = true;
    // With no time left at the start the body never runs, so neither warning is given.
    for (Milliseconds left; (left = _endTime - App().Time().UtcNow()) > 0ms; co_await NextFrame{}) {
        Draw(left);
        // The time is tested before the exchange, so a warning is used up only when it is due. For
        // 20 s and 10 s of penalty the first comes below 10.1 s left and the second below 7.5 s.
        if (_duration - left > _durationTotal * kFirstWarningSpent && std::exchange(firstArmed, false)) {
            _firstTimeWarn();
        }
        if (left < _durationTotal * kLastWarningLeft && std::exchange(secondArmed, false)) {
            if (_useHaptic) HapticManager::Trigger(MyHapticType::Warning);
            _secondTimeWarn();
        }
    }
    Stop();
}

void FilledTimer::Draw(Milliseconds left) {
    const float fill = Share(left, _durationTotal);
    FirstFilledImage->SetFillAmount(fill);
    SecondFilledImage->SetFillAmount(fill);
    SetAlpha(*SecondFilledImage, 1 - fill);
    SetAlpha(*ZeroFilledImage, PenaltyMarkAlpha(_duration / 4 - left));
}

}  // namespace tavik
