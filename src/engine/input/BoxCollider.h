#pragma once

#include <string>

#include "base/Geometry.h"
#include "engine/Component.h"

namespace tavik {

/// The box, in its node's own space, by which a point query finds an object of the world.
class BoxCollider : public Component {
public:
    Vec2 Size;
    Vec2 Offset;
    std::string Tag;

    explicit BoxCollider(Vec2 size = {}, std::string tag = {}) : Size(size), Tag(std::move(tag)) {}

    /// Of the active and enabled colliders under a world point, the one nearest to the viewer; or null.
    static BoxCollider* At(Vec2 point);
    /// As the viewer sees the box, however it is turned.
    bool Contains(Vec2 point) const;
};

}  // namespace tavik
