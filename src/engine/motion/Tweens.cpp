/*
 * Builds tweens that move, turn, scale, resize, fade and tint their targets. Most builders hand a
 * getter, a setter and a final value through Property, Coordinate or Turn to Change, which makes a
 * begin function that reads the starting value when the tween's time comes, and a mover that
 * writes the value for the share it is given. Count goes through To instead, and Activate is a
 * callback without a mover.
 */
#include "engine/motion/Tweens.h"

#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Graphic.h"

namespace tavik {
namespace {

/// A change of `target` that `move` makes from the value that `get` read at the start and the share of the way.
template <class Target, class Get, class MoveFrom>
Tween Change(Ref<Target> target, float seconds, Get get, MoveFrom move) {
    // The target is tested twice, since it may go before the change begins or while it runs.
    // Without it no mover is returned, so the step still lasts its time and its callbacks still
    // come.
    return {seconds, [=]() -> Tween::Mover {
                if (!target) return nullptr;
                return [=, from = std::invoke(get, *target)](float t) {
                    if (target) move(*target, from, t);
                };
            }};
}

template <class Target, class Value, class Result>
Tween Property(Ref<Target> target, Value (Target::*get)() const, Result (Target::*set)(Value), Value to,
               float seconds) {
    return Change(std::move(target), seconds, get,
                  [=](Target& object, Value from, float t) { (object.*set)(Lerp(from, to, t)); });
}

/// Changes one coordinate and leaves the others to whoever else moves them.
template <class Vector>
Tween Coordinate(Ref<Node> node, Vector (Node::*get)() const, Node& (Node::*set)(Vector), float Vector::*axis, float to,
                 float seconds) {
    return Change(std::move(node), seconds, get, [=](Node& target, Vector from, float t) {
        // The vector is read afresh at each call, so MoveX and MoveY can run together on one node;
        // writing back the whole starting vector would undo the other's work.
        Vector value = (target.*get)();
        value.*axis = Lerp(from.*axis, to, t);
        (target.*set)(value);
    });
}

Tween Turn(Ref<Node> node, Vec3 (Node::*get)() const, Node& (Node::*set)(Vec3), Vec3 to, float seconds) {
    return Change(std::move(node), seconds, get, [=](Node& target, Vec3 from, float t) {
        const auto way = [&](Vec3 start) {
            return Vec3{DeltaAngle(start.x, to.x), DeltaAngle(start.y, to.y), DeltaAngle(start.z, to.z)};
        };
        // Two sets of angles name every rotation; starting from the nearer one avoids a needless somersault.
        const Vec3 twin{180 - from.x, from.y + 180, from.z + 180};
        // From (170, 0, 0) to (0, 180, 180) the direct way turns by 170, 180 and 180 degrees, a
        // length of about 306; the twin (10, 180, 180) needs just 10 degrees about x. The margin
        // of 1 keeps the angles as read when both ways are about equally long.
        const Vec3 start = way(twin).Length() < way(from).Length() - 1 ? twin : from;
        (target.*set)(start + way(start) * t);
    });
}

}  // namespace

Tween Count(float from, float to, float seconds, std::function<void(float)> set) {
    return To([from] { return from; }, std::move(set), to, seconds);
}

Tween Move(Ref<Node> node, Vec3 to, float seconds) {
    return Property(std::move(node), &Node::Position, &Node::SetPosition, to, seconds);
}

Tween MoveX(Ref<Node> node, float to, float seconds) {
    return Coordinate(std::move(node), &Node::Position, &Node::SetPosition, &Vec3::x, to, seconds);
}

Tween MoveY(Ref<Node> node, float to, float seconds) {
    return Coordinate(std::move(node), &Node::Position, &Node::SetPosition, &Vec3::y, to, seconds);
}

Tween MoveZ(Ref<Node> node, float to, float seconds) {
    return Coordinate(std::move(node), &Node::Position, &Node::SetPosition, &Vec3::z, to, seconds);
}

Tween LocalMove(Ref<Node> node, Vec3 to, float seconds) {
    return Property(std::move(node), &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween LocalMoveY(Ref<Node> node, float to, float seconds) {
    return Coordinate(std::move(node), &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::y, to, seconds);
}

Tween Slide(Ref<Node> node, Vec2 to, float seconds) {
    return Property(std::move(node), &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween SlideX(Ref<Node> node, float to, float seconds) {
    return Coordinate(std::move(node), &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::x, to, seconds);
}

Tween SlideY(Ref<Node> node, float to, float seconds) {
    return Coordinate(std::move(node), &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::y, to, seconds);
}

Tween Resize(Ref<Node> node, Vec2 to, float seconds) {
    return Property(std::move(node), &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween MoveAnchors(Ref<Node> node, Vec2 min, Vec2 max, float seconds) {
    const auto anchors = [](const Node& target) { return std::pair(target.AnchorMin(), target.AnchorMax()); };
    return Change(std::move(node), seconds, anchors, [=](Node& target, std::pair<Vec2, Vec2> from, float t) {
        target.SetAnchors(Lerp(from.first, min, t), Lerp(from.second, max, t));
    });
}

Tween Scale(Ref<Node> node, float to, float seconds) {
    // An uneven start is evened out: (1, 2, 1) scaled to 1.5 passes (1.25, 1.75, 1.25) at share
    // 0.5.
    return Scale(std::move(node), Vec3{to, to, to}, seconds);
}

Tween Scale(Ref<Node> node, Vec3 to, float seconds) {
    // Spelling out the types fixes the setter as one that takes a Vec3, even if the name has other
    // overloads.
    return Property<Node, Vec3, Node&>(std::move(node), &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Rotate(Ref<Node> node, Vec3 to, float seconds) {
    return Turn(std::move(node), &Node::EulerAngles, &Node::SetEulerAngles, to, seconds);
}

Tween LocalRotate(Ref<Node> node, Vec3 to, float seconds) {
    return Turn(std::move(node), &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, to, seconds);
}

Tween Spin(Ref<Node> node, float degrees, float seconds) {
    // Turning on from the starting rotation, not between two sets of angles, keeps whole turns:
    // 720 degrees stands at 360 at share 0.5 and makes two rounds.
    return Change(std::move(node), seconds, &Node::LocalRotation, [=](Node& target, Quat from, float t) {
        target.SetLocalRotation(from * Quat::Euler({0, 0, degrees * t}));
    });
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return Property(std::move(graphic), &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    // Control::SetInteractable writes a group's alpha too, so on a control's own node the later of
    // the two wins.
    return Property(std::move(group), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color to, float seconds) {
    return Property(std::move(graphic), &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Activate(Ref<Node> node, bool active) {
    // A callback is not undone when a Yoyo timeline runs backwards: the node stays as it was set,
    // and is set again in the next forward loop.
    return Call([node = std::move(node), active] {
        if (node) node->SetActive(active);
    });
}

}  // namespace tavik
