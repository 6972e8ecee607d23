#pragma once

namespace tavik {

class Node;

/// The popups `GameRules`, `GameTypes` and `LeaguesDescriptions`, which read as three tabs of one book. Each is built
/// when it is first shown.
void BuildHelpPopups(Node& canvas);

}  // namespace tavik
