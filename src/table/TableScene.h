#pragma once

namespace tavik {

class Node;

/// The game scene: the table, its controller, and the screens that open over it.
void BuildTableScene(Node& root);

}  // namespace tavik
