#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/PointerHandler.h"
#include "platform/graphics/InputEvent.h"

namespace tavik {

/// The state of the pointer and the keys in this frame, and the delivery of their events to the interface.
class Input : public Object {
public:
    static Input& Current();

    Input();

    /// In world units.
    Vec2 PointerPosition() const { return _pointer.Position; }
    bool WasPointerPressed() const { return _wasPressed; }
    bool IsPointerHeld() const { return _isHeld; }
    /// Whether the latest press was taken by the interface, so that the world beneath it should stay out of it.
    bool WasPressOnInterface() const { return _pressWasTaken; }
    /// By name: "Escape", "U". Keys that go to the focus do not count.
    bool WasKeyPressed(std::string_view key) const;

    /// The topmost node that takes the pointer at a world point, or null.
    static Node* NodeAt(Vec2 point);

    /// Sends the keyboard to `receiver` until a press lands outside `node`, which then calls `lost`.
    void Focus(Node& node, Callback<const InputEvent&> receiver, Callback<> lost);
    void ClearFocus();
    Node* FocusedNode() const { return _focus.Get(); }

    /// How far the pointer must move, in world units, for a press to become a drag.
    static constexpr float kDragThreshold = 8;

private:
    void Handle(const InputEvent& event);
    void Press(Vec2 position);
    void MovePointer(Vec2 position);
    void Release(bool mayClick);
    void BeginDrag();
    void TurnWheel(Vec2 notches);
    void Notify(Node* node, void (PointerHandler::*notification)(const PointerEvent&)) const;
    void EndFrame();

    PointerEvent _pointer;
    bool _wasPressed = false;
    bool _isHeld = false;
    bool _pressWasTaken = false;
    std::vector<std::string> _keys;

    Ref<Node> _pressed;
    Ref<PointerHandler> _dragged;

    Ref<Node> _focus;
    Callback<const InputEvent&> _keyboard;
    Callback<> _focusLost;
};

}  // namespace tavik
