#pragma once

#include "engine/Component.h"

// Tools for whoever builds a screen. Each works once on its node's whole subtree; the game itself uses none.
namespace tavik {

/// Leaves the pointer to the graphics that belong to a control, then removes itself.
class DisableRaycastTarget : public Component {
public:
    void Disable();
    /// Only switches the buttons' pictures back on.
    void Enable();
};

/// Gives every label below its node the font term of the weight that it has.
class FontLocHelper : public Component {
public:
    void Run();
};

}  // namespace tavik
