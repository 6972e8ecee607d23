#pragma once

namespace tavik {

class Node;

/// The popups `GameRules`, `GameTypes` and `LeaguesDescriptions`, which read as three tabs of one book.
void BuildHelpPopups(Node& canvas);

}  // namespace tavik
