#pragma once

#include <vector>

#include "base/Geometry.h"

namespace tavik {

class Mask;
class Node;

/// An active node, with what it inherits from those above it. Good until the tree next changes.
struct PlacedNode {
    Node* Target = nullptr;
    /// The product of its groups' opacities.
    float Alpha = 1;
    /// What the masks leave of the screen, in world units.
    Rect Clip;
    /// The nearest mask with round corners.
    const Mask* RoundMask = nullptr;
    /// World units to one unit of its canvas.
    float CanvasScale = 1;
    int Order = 0;
    bool IsInWorld = true;
    float Depth = 0;
};

/// The active nodes of a subtree that have components, from back to front.
std::vector<PlacedNode> NodesInDrawOrder(Node& root);

}  // namespace tavik
