#pragma once

#include <string>

#include "rules/GameEnums.h"

// A suit as the table's messages name it, in the player's language.
namespace tavik {

std::string SuitText(CardSuit suit);
std::string SuitSymbol(CardSuit suit);
/// With colour tags round a red suit's.
std::string ColoredSuitSymbol(CardSuit suit);

}  // namespace tavik
