/*
 * Switches toggles through `Set`, which turns the rest of the group off before it raises the
 * toggle's own events.
 */
#include "engine/widgets/Toggle.h"

namespace tavik {

void ToggleGroup::Add(Toggle& toggle) {
    toggle._group = *this;
    _toggles.emplace_back(toggle);
}

int ToggleGroup::Selected() const {
    for (int i = 0; i < Count(); ++i) {
        if (_toggles[i] && _toggles[i]->IsOn()) return i;
    }
    return -1;
}

void ToggleGroup::SelectSilently(int index) {
    for (int i = 0; i < Count(); ++i) {
        if (_toggles[i]) _toggles[i]->SetOnSilently(i == index);
    }
}

void Toggle::Activate() {
    // In a group, a click on the toggle that is on leaves it on unless `AllowSwitchOff` is set,
    // yet still counts as a button click.
    if (!_isOn || !_group || _group->AllowSwitchOff) SetOn(!_isOn);
    Button::Activate();
}

void Toggle::Set(bool on, bool notify) {
    if (std::exchange(_isOn, on) == on) return;
    if (on && _group) {
        // Loops over a copy, since a handler may add to the group meanwhile.
        for (const Ref<Toggle>& other : std::vector(_group->_toggles)) {
            if (other && other.Get() != this) other->Set(false, notify);
        }
    }
    Redrawn.Raise(on);
    if (!notify) return;
    Changed.Raise(on);
    if (on && _group) _group->Changed.Raise(_group->Selected());
}

}  // namespace tavik
