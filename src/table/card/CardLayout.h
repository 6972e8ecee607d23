#pragma once

#include <string>
#include <string_view>

#include "core/ui/pools/PoolManager.h"
#include "engine/Node.h"

namespace tavik {

class Shape;

/// The pool of cards in one deck skin, named by its folder of art: "decks/deck_standard".
PoolManager::PoolPart CardPoolPart(std::string skin);

/// A black, blurred card shape on a new child of `parent`.
Shape& BuildCardShadow(Node& parent, std::string name, float softness);

/// Gives `body` a `ProjectedShadow` of the given kind, and returns the shadow's node.
template <class Kind>
Node& BuildProjectedShadow(Node& body) {
    Node& node = body.AddChild("Projector");
    auto& shadow = node.Add<Kind>();
    shadow.transformContainer = body;
    shadow.projector = BuildCardShadow(node, "Shadow", 0);
    return node;
}

}  // namespace tavik
