#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class Button;
class Graphic;

/// An on/off switch whose knob slides. It raises no event: its owner calls `Switch` and reads `IsOn`.
class SimpleIOSToggle : public Component {
public:
    Ref<Node> Toggle;
    Ref<Graphic> BackOn;
    Ref<Graphic> BackOff;
    float OffX = 0;
    float OnX = 0;
    /// A note for the owner; the switch itself starts from `SetOn`.
    bool InitialValue = true;

    bool IsOn() const { return _isOn; }
    /// Shows the state at once.
    void SetOn(bool on);
    void Switch();
    /// Slides to the state, unless it is there.
    void SlideTo(bool on) {
        if (on != _isOn) Switch();
    }
    void UpdateToggle() { Slide().Complete(); }

    void Start() override { UpdateToggle(); }

private:
    Tween Slide();

    bool _isOn = true;
    float _duration = 0.2f;
    Sequence _sequence;
};

struct SimpleToggleView {
    Node& Root;
    /// Clicking it does nothing until the owner subscribes.
    tavik::Button& Button;
    SimpleIOSToggle& Toggle;
};
SimpleToggleView BuildSimpleToggle(Node& parent, std::string name);

}  // namespace tavik
