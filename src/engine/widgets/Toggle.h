#pragma once

#include <vector>

#include "engine/widgets/Button.h"

namespace tavik {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// Whether a click on the toggle that is on may switch it off.
    bool AllowSwitchOff = false;
    /// The index of the toggle that has been switched on.
    Event<int> Changed;

    void Add(Toggle& toggle);
    int Count() const { return static_cast<int>(_toggles.size()); }
    Toggle& At(int index) const { return *_toggles.at(index); }
    /// -1 while none is on.
    int Selected() const;
    /// Shows a choice without raising anything.
    void SelectSilently(int index);

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> _toggles;
};

/// A button that is on or off, and changes with each click.
class Toggle : public Button {
public:
    Event<bool> Changed;
    /// For the look: raised on every change, silent or not.
    Event<bool> Redrawn;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnSilently(bool on) { Set(on, false); }

protected:
    void Activate() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace tavik
