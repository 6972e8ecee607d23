/*
 * Turns the screen's events into calls on the handlers of the node tree. A press is hit-tested to
 * one node and stays pending until it becomes a drag, taken by the first willing handler from that
 * node upwards, or is released, which may count as a click. Key and text events go to the focused
 * receiver if there is one; otherwise key names are kept for polling until the frame ends.
 */
#include "engine/input/Input.h"

#include "base/Algorithms.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Screen.h"

namespace tavik {
namespace {

bool IsListening(const Component& component) {
    return component.IsLive() && component.IsActiveAndEnabled();
}

// Gathered before any of them is called, so that a handler which changes the node's components
// does not disturb the loop over them.
std::vector<PointerHandler*> HandlersOf(const Node& node) {
    std::vector<PointerHandler*> handlers;
    for (const auto& component : node.Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && IsListening(*handler)) handlers.push_back(handler);
    }
    return handlers;
}

/// The first handler, from `node` upwards, that `takes` says yes to.
template <class Takes>
PointerHandler* Offer(const Node* node, Takes takes) {
    for (; node; node = node->Parent()) {
        for (PointerHandler* handler : HandlersOf(*node)) {
            if (takes(*handler)) return handler;
        }
    }
    return nullptr;
}

bool TakesPointer(const Node& node) {
    return FindIf(node.Components(), [](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        // For a graphic its flag alone decides; another component counts if it handles the
        // pointer.
        const bool takes = graphic ? graphic->RaycastTarget : dynamic_cast<PointerHandler*>(component.get()) != nullptr;
        return takes && IsListening(*component);
    });
}

// One enabled group that does not block is enough, on the node or anywhere above it; a blocking
// group further down cannot undo it.
bool LetsPointerThrough(const Node& node) {
    const CanvasGroup* group = node.Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->BlocksRaycasts) return true;
    return node.Parent() && LetsPointerThrough(*node.Parent());
}

bool Covers(const Node& node, Vec2 point) {
    const Rect box = node.WorldRect();
    return !box.IsEmpty() && box.Contains(point) &&
           node.LocalRect().Contains(node.ToLocal(WithZ(point, node.Position().z)).XY());
}

/// A picture that catches presses on behalf of a control above it in the tree hands them on.
Node* Receiver(Node* hit) {
    const PointerHandler* handler = Offer(hit, [](PointerHandler&) { return true; });
    return handler ? &handler->Owner() : hit;
}

}  // namespace

Input& Input::Current() {
    return App().State<Input>();
}

Input::Input() {
    Screen::Current().Input.Subscribe(*this, &Input::Handle);
    App().FrameEnded.Subscribe(*this, &Input::EndFrame);
}

bool Input::WasKeyPressed(std::string_view key) const {
    return Includes(_keys, key);
}

Node* Input::NodeAt(Vec2 point) {
    // Walked backwards, so that what is drawn last is hit first.
    const auto nodes = NodesInDrawOrder(App().Root());
    for (auto drawn = nodes.rbegin(); drawn != nodes.rend(); ++drawn) {
        Node& node = *drawn->Target;
        if (drawn->Clip.Contains(point) && Covers(node, point) && TakesPointer(node) && !LetsPointerThrough(node)) {
            return Receiver(&node);
        }
    }
    return nullptr;
}

void Input::Focus(Node& node, Callback<const InputEvent&> receiver, Callback<> lost) {
    // Focusing the same node again swaps the callbacks without calling the old `lost`.
    if (_focus.Get() != &node) ClearFocus();
    _focus = node;
    _keyboard = std::move(receiver);
    _focusLost = std::move(lost);
}

void Input::ClearFocus() {
    _focus = nullptr;
    _keyboard = {};
    // Called last, when the focus is already empty, so that a new focus set by the callback is not
    // wiped out.
    std::exchange(_focusLost, {})();
}

void Input::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.Type) {
        case Kind::PointerDown: return Press(event.Position);
        case Kind::PointerMove: return MovePointer(event.Position);
        // The move comes first, so that the drag and the click test see the final position.
        case Kind::PointerUp: MovePointer(event.Position); return Release(true);
        case Kind::Wheel: MovePointer(event.Position); return TurnWheel(event.Wheel);
        case Kind::Pause: return Release(false);
        case Kind::Key:
        case Kind::Text:
            // A copy, since the receiver may give the focus away.
            if (const auto keyboard = _keyboard) return keyboard(event);
            // Without a receiver, text is dropped and only keys are recorded.
            if (event.Type == Kind::Key) _keys.push_back(event.Text);
            return;
        default: return;
    }
}

void Input::Press(Vec2 position) {
    // Ends a press that is still held, without a click.
    Release(false);
    _pointer = {position, position};
    _isHeld = _wasPressed = true;
    _pressed = NodeAt(position);
    // Keeps its value past the release and the end of the frame, until the next press.
    _pressWasTaken = static_cast<bool>(_pressed);
    if (_focus && !(_pressed && _pressed->IsWithin(*_focus))) ClearFocus();
    Notify(_pressed.Get(), &PointerHandler::OnPointerDown);
}

void Input::MovePointer(Vec2 position) {
    if (std::exchange(_pointer.Position, position) == position) return;
    // With a threshold of 8, moving from (0, 0) to (8, 0) is still a press, and to (9, 0) starts a
    // drag. If no handler accepts, the press stays pending and the offer is repeated at the next
    // move that ends beyond the threshold.
    if (_pressed && (position - _pointer.PressPosition).Length() > kDragThreshold) BeginDrag();
    if (_dragged && IsListening(*_dragged)) _dragged->OnDrag(_pointer);
}

void Input::BeginDrag() {
    _dragged = Offer(_pressed.Get(), [this](PointerHandler& handler) { return handler.OnBeginDrag(_pointer); });
    // The pressed node gets its pointer-up now, and with `_pressed` empty the later release cannot
    // click it.
    if (_dragged) Notify(std::exchange(_pressed, nullptr).Get(), &PointerHandler::OnPointerUp);
}

void Input::Release(bool mayClick) {
    if (!std::exchange(_isHeld, false)) return;
    if (const auto dragged = std::exchange(_dragged, nullptr); dragged && dragged->IsLive()) {
        dragged->OnEndDrag(_pointer);
    }
    Node* pressed = std::exchange(_pressed, nullptr).Get();
    Notify(pressed, &PointerHandler::OnPointerUp);
    if (pressed && mayClick && NodeAt(_pointer.Position) == pressed) Notify(pressed, &PointerHandler::OnPointerClick);
}

void Input::TurnWheel(Vec2 notches) {
    Offer(NodeAt(_pointer.Position), [notches](PointerHandler& handler) { return handler.OnWheel(notches); });
}

void Input::Notify(Node* node, void (PointerHandler::*notification)(const PointerEvent&)) const {
    if (!node) return;
    for (PointerHandler* handler : HandlersOf(*node)) {
        // An earlier handler in the list may have ended this one.
        if (handler->IsLive()) (handler->*notification)(_pointer);
    }
}

void Input::EndFrame() {
    _wasPressed = false;
    _keys.clear();
}

}  // namespace tavik
