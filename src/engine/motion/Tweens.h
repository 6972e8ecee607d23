#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Ref.h"
#include "engine/motion/Tween.h"

// The usual changes: target, final value, seconds. One whose target is gone passes its time doing nothing.
namespace tavik {

class CanvasGroup;
class Graphic;
class Node;

/// Any number, `Vec2`, `Vec3` or `Color`. What `get` and `set` touch must live as long as the component that plays it.
template <class Get, class Set, class Value = std::invoke_result_t<Get>>
Tween To(Get get, Set set, std::type_identity_t<Value> to, float seconds) {
    return {seconds, [=]() -> Tween::Mover { return [=, from = get()](float t) { set(Lerp<Value>(from, to, t)); }; }};
}

/// Hands `set` every number on the way from `from` to `to`.
Tween Count(float from, float to, float seconds, std::function<void(float)> set);

// World position.
Tween Move(Ref<Node> node, Vec3 to, float seconds);
Tween MoveX(Ref<Node> node, float to, float seconds);
Tween MoveY(Ref<Node> node, float to, float seconds);
Tween MoveZ(Ref<Node> node, float to, float seconds);

Tween LocalMove(Ref<Node> node, Vec3 to, float seconds);
Tween LocalMoveY(Ref<Node> node, float to, float seconds);

// Anchored position.
Tween Slide(Ref<Node> node, Vec2 to, float seconds);
Tween SlideX(Ref<Node> node, float to, float seconds);
Tween SlideY(Ref<Node> node, float to, float seconds);

/// Size delta.
Tween Resize(Ref<Node> node, Vec2 to, float seconds);
Tween MoveAnchors(Ref<Node> node, Vec2 min, Vec2 max, float seconds);

Tween Scale(Ref<Node> node, float to, float seconds);
Tween Scale(Ref<Node> node, Vec3 to, float seconds);

/// Each Euler angle takes the shorter way round.
Tween Rotate(Ref<Node> node, Vec3 to, float seconds);
Tween LocalRotate(Ref<Node> node, Vec3 to, float seconds);
/// Turns in the plane by any number of degrees, anticlockwise.
Tween Spin(Ref<Node> node, float degrees, float seconds);

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color to, float seconds);

/// An instant step that activates or deactivates a node.
Tween Activate(Ref<Node> node, bool active);

}  // namespace tavik
