/*
 * Moves a level between two bounds frame by frame and hands it to a subclass as a share of the
 * upper bound. It disables itself on arrival, and SetActive wakes it.
 */
#include "table/card/CardFades.h"

#include "engine/Application.h"
#include "engine/draw/CardMesh.h"

namespace tavik {

void CardFade::SetActive(bool active) {
    _isActive = active;
    if (active) _delay = _pace.Delay;
    SetEnabled(true);
}

void CardFade::SetDefaultState() {
    _isActive = false;
    _delay = 0;
    _level = _pace.Highest;
    Apply(1);
    SetEnabled(false);
}

void CardFade::Update() {
    const float elapsed = App().Time().DeltaTime();
    if (_delay > 0) {
        _delay -= elapsed;
        return App().WakeWithin(_delay);
    }
    const float step = _pace.Speed * elapsed;
    // Clamping lands exactly on a bound, which the equality test below relies on.
    _level = std::clamp(_isActive ? _level - step : _level + step, _pace.Lowest, _pace.Highest);
    Apply(_level / _pace.Highest);
    if (_level == (_isActive ? _pace.Lowest : _pace.Highest)) SetEnabled(false);
}

void CardBlackout::Apply(float share) {
    Renderer->SetFaceBrightness(share);
}

void CardTransparency::Apply(float share) {
    Renderer->SetAlpha(share);
}

}  // namespace tavik
