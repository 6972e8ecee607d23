#pragma once

#include "engine/widgets/Control.h"

namespace tavik {

/// Picks a number by the place of a handle along a track.
class Slider : public Control {
public:
    Event<float> Changed;
    /// Its width is the range. The other two are its children: one is stretched up to the value, one is put there.
    Ref<Node> Track;
    Ref<Node> Fill;
    Ref<Node> Handle;
    bool WholeNumbers = false;

    float Min() const { return _min; }
    float Max() const { return _max; }
    Slider& SetRange(float min, float max);

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueSilently(float value);

    void Awake() override { SetValueSilently(_value); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool OnBeginDrag(const PointerEvent&) override { return IsUsable(); }
    void OnDrag(const PointerEvent& event) override;

private:
    float _min = 0;
    float _max = 1;
    float _value = 0;
};

}  // namespace tavik
