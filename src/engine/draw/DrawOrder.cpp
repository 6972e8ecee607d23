/*
 * Flattens a tree of nodes into the list in which they are to be painted. `Collect` walks down
 * from the root, handing each child its own copy of what the parent inherited, so siblings do not
 * affect one another; `Inherit` then applies the node's own components, and a sort settles the
 * order.
 */
#include "engine/draw/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/Node.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Mask.h"

namespace tavik {
namespace {

template <class T>
const T* Enabled(const Node& node) {
    const T* component = node.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

void Inherit(PlacedNode& placed, const Rect& screen) {
    const Node& node = *placed.Target;
    // A layer starts afresh, free of the masks above it, but the opacity of the groups above still
    // counts. It comes before the mask below, so that a mask on the same node cuts the new clip.
    if (const Layer* layer = Enabled<Layer>(node)) {
        placed.Order = layer->Order();
        placed.IsInWorld = false;
        placed.Clip = screen;
        placed.RoundMask = nullptr;
        if (dynamic_cast<const Canvas*>(layer)) placed.CanvasScale = node.WorldScale().y;
    }
    if (const auto* group = Enabled<CanvasGroup>(node)) placed.Alpha *= group->Alpha();
    if (const Mask* mask = Enabled<Mask>(node)) {
        placed.Clip = placed.Clip.Intersection(node.WorldRect());
        // A mask with square corners narrows the clip and leaves an outer round mask in force.
        if (mask->Radius() > 0) placed.RoundMask = mask;
    }
    placed.Depth = placed.IsInWorld ? node.Position().z : 0;
}

void Collect(Node& node, PlacedNode placed, const Rect& screen, std::vector<PlacedNode>& all) {
    if (!node.IsActive()) return;
    if (!node.Components().empty()) {
        placed.Target = &node;
        Inherit(placed, screen);
        all.push_back(placed);
    }
    for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), placed, screen, all);
}

}  // namespace

std::vector<PlacedNode> NodesInDrawOrder(Node& root) {
    const Rect screen = Screen::Current().WorldRect();
    PlacedNode top{.Clip = screen, .IsInWorld = !root.GetInParents<Layer>()};
    if (const auto* canvas = root.GetInParents<Canvas>()) top.CanvasScale = canvas->Owner().WorldScale().y;

    std::vector<PlacedNode> all;
    Collect(root, top, screen, all);
    // At one order the world comes before layers, and greater z before less: z 5, z 2, then a
    // layer. Ties must keep the order of the walk, which puts parents beneath their children,
    // hence the stable sort.
    std::ranges::stable_sort(all, [](const PlacedNode& a, const PlacedNode& b) {
        if (a.Order != b.Order) return a.Order < b.Order;
        return a.IsInWorld != b.IsInWorld ? a.IsInWorld : a.Depth > b.Depth;
    });
    return all;
}

}  // namespace tavik
