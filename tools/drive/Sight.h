#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace tavik {

class Node;

/// What a player can see and reach in the current application.
namespace sight {

/// The active nodes that are not faded out and answer to `name`, the last in the tree first. The name may be a path
/// that skips nodes: "NoChips/Ok" is an "Ok" anywhere below a "NoChips".
std::vector<Node*> Find(std::string_view name);
/// The texts of the visible labels of a subtree, one a line.
std::string TextOf(Node& node);
/// The visible labels whose text does not fit, each as its path and its text.
std::vector<std::string> CutOffLabels();

/// The middle of the part of the node that is on the screen, where a player aims.
Vec2 MiddleOf(const Node& node);
/// A world point at which a press would land on the node, if there is one.
std::optional<Vec2> PressPoint(Node& node);
/// Why there is none: "is off the screen", "is covered by ...".
std::string WhyOutOfReach(Node& node);

/// The named nodes on the screen, indented, each with its text and its rectangle in pixels from the top left.
std::string Tree();

}  // namespace sight
}  // namespace tavik
