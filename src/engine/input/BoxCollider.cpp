/*
 * Answers point queries by testing the point in each listening box's own axes, and keeps the hit
 * with the lowest z.
 */
#include "engine/input/BoxCollider.h"

#include "engine/Application.h"
#include "engine/Node.h"

namespace tavik {

BoxCollider* BoxCollider::At(Vec2 point) {
    BoxCollider* nearest = nullptr;
    for (BoxCollider* collider : App().Root().GetAllInChildren<BoxCollider>()) {
        if (!collider->IsLive() || !collider->IsActiveAndEnabled() || !collider->Contains(point)) continue;
        // On equal z the later collider in the list wins.
        if (!nearest || collider->Owner().Position().z <= nearest->Owner().Position().z) nearest = collider;
    }
    return nearest;
}

bool BoxCollider::Contains(Vec2 point) const {
    const Transform& map = Owner().ToWorld();
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(map.right.XY(), map.up.XY());
    if (area == 0) return false;
    const Vec2 reach = point - map.Point(WithZ(Offset)).XY();
    // Solves reach = x * right + y * up. With right (2, 0), up (0, 2) and reach (1, 0), the area
    // is 4 and local is (0.5, 0).
    const Vec2 local = Vec2{cross(reach, map.up.XY()), cross(map.right.XY(), reach)} / area;
    return std::abs(local.x) <= Size.x / 2 && std::abs(local.y) <= Size.y / 2;
}

}  // namespace tavik
