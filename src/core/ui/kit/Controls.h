#pragma once

#include <vector>

#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

namespace tavik {
class Graphic;
}

namespace tavik::ui {

/// The parts of an on/off switch, for whoever moves them. They are built in the off state.
struct SwitchLook {
    static constexpr float kOffX = -15, kOnX = 15;

    Node& Root;
    Graphic& BackOff;
    Graphic& BackOn;
    Node& Knob;
};
SwitchLook SwitchParts(Node& parent, std::string name);

Toggle& Switch(Node& parent, std::string name);
/// A plate that is gold while it is on. Add several to a `ToggleGroup`.
Toggle& Choice(Node& parent, Words words, std::string_view icon = {});
/// A strip of equally wide choices, the first of them on.
ToggleGroup& Tabs(Node& parent, const std::vector<Words>& tabs);

Slider& SliderBar(Node& parent, std::string name, float min = 0, float max = 1);
TextInput& Field(Node& parent, std::string name, Words placeholder = {}, std::string_view icon = {});

/// A list row with an icon and words; the control that is added to it sits at its right end.
Node& SettingRow(Node& parent, Words words, std::string_view icon = {});

}  // namespace tavik::ui
