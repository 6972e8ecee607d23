#pragma once

#include "artwork/Element.h"

namespace tavik::artwork {

/// Adds the marks of the score sheet as "handwriting/<code> <variant>": every bid, every score that a deal can give,
/// the digits of sums, the places and the signs, each written several times by a slightly unsteady pen.
void AddHandwriting(std::map<std::string, Element>& pictures);

}  // namespace tavik::artwork
