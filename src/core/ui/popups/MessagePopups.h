#pragma once

namespace tavik {
class Node;
}

namespace tavik::ui {

/// Adds every popup that is only a message, but for the kinds that the scene already has. Each is built when it is
/// first shown. Call it last.
void AddMessagePopups(Node& parent);

}  // namespace tavik::ui
