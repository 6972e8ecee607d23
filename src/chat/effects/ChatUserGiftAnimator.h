#pragma once

#include <functional>

#include "base/Geometry.h"
#include "engine/Component.h"

namespace tavik {

class Sprite;

/// Flies gifts across the table: each pops up, swings over to its receiver, waits beside them and drops in.
class ChatUserGiftAnimator : public Component {
public:
    /// Builds one flying gift: a node with a `SpriteNormalizer`, which wobbles if its image is a `SkewedImage`.
    std::function<Node&(Node& parent)> MessagePrefab;
    Ref<Node> RootTransform;

    /// Between two points of the world. Does nothing without a picture; any number of gifts may be under way.
    void LaunchMessage(const Sprite& sprite, Vec3 source, Vec3 destination);
};

}  // namespace tavik
