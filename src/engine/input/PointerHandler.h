#pragma once

#include "base/Event.h"
#include "base/Geometry.h"
#include "engine/Component.h"

namespace tavik {

/// Where the pointer is and where it went down, in world units.
struct PointerEvent {
    Vec2 Position;
    Vec2 PressPosition;
};

/// Makes its node's rectangle take the pointer, which then reaches nothing drawn beneath it.
///
/// A press goes to every handler of the topmost such node. A drag or a turn of the wheel goes to the first handler,
/// from there upwards, that wants it; a drag ends the press without a click.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, if the pointer came up over the node that it went down on.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// True takes the drag.
    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Notches to the right and upwards. True takes them.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

    void OnAdded() override;

protected:
    Vec2 ToLocal(Vec2 worldPoint) const;
};

/// Swallows the pointer over its node.
class Blocker : public PointerHandler {};

/// A handler for those who would rather subscribe than derive.
class PointerEvents : public PointerHandler {
public:
    Event<const PointerEvent&> Down, Up, Click;

    void OnPointerDown(const PointerEvent& event) override { Down.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { Up.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { Click.Raise(event); }
};

}  // namespace tavik
