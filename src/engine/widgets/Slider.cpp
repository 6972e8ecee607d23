/*
 * Turns the pointer's place along the track into a number, and shows that number through the
 * anchors of the two children. Dragging, setting and changing the range all end in
 * `SetValueSilently`.
 */
#include "engine/widgets/Slider.h"

#include "engine/Node.h"

namespace tavik {

Slider& Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    SetValueSilently(_value);
    return *this;
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) Changed.Raise(_value);
}

void Slider::SetValueSilently(float value) {
    if (std::isnan(value)) value = _min;
    _value = std::clamp(WholeNumbers ? std::round(value) : value, _min, _max);
    // In a range of 0 to 10, a value of 4 gives 0.4; an empty range gives 0 rather than a division
    // by zero.
    const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
    if (Fill) Fill->SetAnchors({0, 0}, {share, 1});
    if (Handle) Handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = (Track ? *Track : Owner()).WorldRect();
    if (IsUsable() && track.width > 0) SetValue(Lerp(_min, _max, (event.Position.x - track.x) / track.width));
}

}  // namespace tavik
