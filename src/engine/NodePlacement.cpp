/*
 * Works out a node's size, rectangle and world transform from its anchors, pivot, offset and
 * parent. Sizes and anchor points are recomputed from the ancestors at every call, while the world
 * transform is cached. A setter that finds a new value ends in `Moved` or `Resized`, which drop
 * the cached transforms of the subtree and, for an active node, notify the application. The next
 * `ToWorld` then rebuilds what it needs, ancestors first.
 */
#include "engine/Application.h"
#include "engine/Node.h"

namespace tavik {

Vec2 Node::Size() const {
    if (!_parent || _anchorMin == _anchorMax) return _sizeDelta;
    // With a parent 200 wide, anchors from 0 to 1 and a delta of -20, the width is 180.
    return _parent->Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Rect Node::WorldRect() const {
    const Rect local = LocalRect();
    const Transform& map = ToWorld();
    const Vec2 center = map.Point(WithZ(local.Center())).XY();
    // These are full extents, hence the halving below. Absolute values keep a turned or mirrored
    // axis from shrinking the box: 100 by 40 turned a quarter gives 40 by 100.
    const Vec2 reach{std::abs(map.right.x * local.width) + std::abs(map.up.x * local.height),
                     std::abs(map.right.y * local.width) + std::abs(map.up.y * local.height)};
    return Rect::Between(center - reach / 2, center + reach / 2);
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return *this;
    _anchorMin = min;
    _anchorMax = max;
    return Resized();
}

Node& Node::SetPivot(Vec2 pivot) {
    return std::exchange(_pivot, pivot) == pivot ? *this : Resized();
}

Node& Node::SetSizeDelta(Vec2 delta) {
    return std::exchange(_sizeDelta, delta) == delta ? *this : Resized();
}

Node& Node::SetSize(Vec2 size) {
    return SetSizeDelta(_parent ? size - _parent->Size() * (_anchorMax - _anchorMin) : size);
}

Node& Node::SetAnchoredPosition(Vec2 position) {
    const Vec3 anchored = WithZ(position, _anchored.z);
    return std::exchange(_anchored, anchored) == anchored ? *this : Moved();
}

Node& Node::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    return SetAnchors(anchor, anchor).SetPivot(anchor).SetSizeDelta(size).SetAnchoredPosition(offset);
}

Node& Node::Stretch(float left, float top, float right, float bottom) {
    const Vec2 margins{left + right, top + bottom};
    // The offset depends on the current pivot, so set the pivot before stretching. With left 10,
    // right 30 and pivot 0.5, the delta is -40 and the offset 10 - 40 * 0.5 = -10.
    return SetAnchors({0, 0}, {1, 1}).SetSizeDelta(-margins).SetAnchoredPosition(Vec2{left, bottom} - margins * _pivot);
}

Vec2 Node::AnchorPoint() const {
    if (!_parent) return {};
    // The parent's pivot is subtracted because it is the origin of the parent's space.
    return _parent->Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot);
}

Vec3 Node::LocalPosition() const {
    return _anchored + WithZ(AnchorPoint());
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 Node::WorldScale() const {
    const Vec3 inherited = _parent ? _parent->WorldScale() : Vec3{1, 1, 1};
    return {inherited.x * _scale.x, inherited.y * _scale.y, inherited.z * _scale.z};
}

const Transform& Node::ToWorld() const {
    if (!_placed) {
        const Transform local = Transform::From(LocalPosition(), _rotation, _scale);
        _toWorld = _parent ? _parent->ToWorld() * local : local;
        _placed = true;
    }
    return _toWorld;
}

Node& Node::SetLocalPosition(Vec3 position) {
    const Vec3 anchored = position - WithZ(AnchorPoint());
    return std::exchange(_anchored, anchored) == anchored ? *this : Moved();
}

Node& Node::SetLocalRotation(Quat rotation) {
    return std::exchange(_rotation, rotation) == rotation ? *this : Moved();
}

Node& Node::SetLocalScale(Vec3 scale) {
    return std::exchange(_scale, scale) == scale ? *this : Moved();
}

Node& Node::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Node& Node::SetRotation(Quat rotation) {
    // Normalizing keeps rounding errors from building up in the stored rotation.
    return SetLocalRotation(_parent ? (_parent->Rotation().Inverse() * rotation).Normalized() : rotation);
}

Node& Node::Moved() {
    ForgetPlacement();
    if (_activeInHierarchy) _app.Invalidate();
    return *this;
}

Node& Node::Resized() {
    ForgetPlacement();
    if (_activeInHierarchy) _app.InvalidateLayout();
    return *this;
}

void Node::ForgetPlacement() {
    // `ToWorld` places the ancestors too, so nothing below an unplaced node is placed and the walk
    // can stop here.
    if (!std::exchange(_placed, false)) return;
    for (const auto& child : _children) child->ForgetPlacement();
}

}  // namespace tavik
