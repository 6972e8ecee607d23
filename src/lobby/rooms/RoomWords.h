#pragma once

#include <string>

#include "rules/GameEnums.h"

namespace tavik {

/// The name, or the words for a room that has none.
std::string RoomNameText(const std::string& name);
/// "«Classic», short game"
std::string RoomRulesText(GameRules rules, bool isShort);

}  // namespace tavik
