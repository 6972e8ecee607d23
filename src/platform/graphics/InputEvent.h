#pragma once

#include <string>

#include "base/Geometry.h"

namespace tavik {

/// Something that the player did to the window.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Key, Text, Pause, Resume, FocusLost, Redraw, Quit };

    Kind Type = Kind::PointerMove;
    /// Of the pointer. A `Window` gives it as fractions of the picture from its bottom left corner; the engine passes
    /// it on in world units.
    Vec2 Position;
    /// Notches to the right and upwards.
    Vec2 Wheel;
    /// What was typed or pasted, or the name of the key: "Backspace", "Left", "Return", "Escape", "U".
    std::string Text;
    bool Shift = false;
    bool Control = false;
};

}  // namespace tavik
