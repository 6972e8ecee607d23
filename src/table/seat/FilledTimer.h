#pragma once

#include <chrono>

#include "base/DateTime.h"
#include "engine/Component.h"

namespace tavik {

class Graphic;

/// The ring round a seat's picture that shows the time left for its move. It counts against the wall clock, so a
/// stall never stretches the time. When the time is up it only hides: what follows is the server's business.
class FilledTimer : public Component {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    /// Drawn one over the other; the second fades in as the time runs out.
    Ref<Graphic> FirstFilledImage, SecondFilledImage;
    /// Marks the share of the ring that is penalty time.
    Ref<Graphic> ZeroFilledImage;
    /// The whole ring, dark, to set the others off against any league frame.
    Ref<Graphic> Track;

    void Init() { Stop(); }
    /// The first warning comes when a third of the time has gone; the second, with a quarter left, may also vibrate.
    void Run(Milliseconds duration, Milliseconds timeLeft, Milliseconds timePenalty, bool useHaptic,
             Callback<> firstTimeWarn = {}, Callback<> secondTimeWarn = {});
    void Stop();
    bool IsRunning() const { return _routine.IsPending(); }
    static void SetAlpha(Graphic& image, float value);

private:
    Routine UpdateTimer();
    void Draw(Milliseconds left);

    DateTime _endTime;
    Milliseconds _duration{};
    Milliseconds _durationTotal{};
    bool _useHaptic = false;
    Callback<> _firstTimeWarn, _secondTimeWarn;
    Task _routine;
};

}  // namespace tavik
