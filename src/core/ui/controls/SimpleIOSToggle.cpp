/*
 * Both ways of setting the flag start a tween toward it, which `SetOn` completes at once and
 * `Switch` lets run for `_duration`.
 */
#include "core/ui/controls/SimpleIOSToggle.h"

#include "engine/motion/Tweens.h"

namespace tavik {

void SimpleIOSToggle::SetOn(bool on) {
    _isOn = on;
    UpdateToggle();
}

void SimpleIOSToggle::Switch() {
    _isOn = !_isOn;
    Slide();
}

Tween SimpleIOSToggle::Slide() {
    _sequence = Play(Together(SlideX(Toggle, _isOn ? OnX : OffX, _duration), Fade(BackOn, _isOn ? 1 : 0, _duration),
                              Fade(BackOff, _isOn ? 0 : 1, _duration)));
    return _sequence;
}

}  // namespace tavik
