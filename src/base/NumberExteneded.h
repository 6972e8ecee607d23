#pragma once

#include <string>

namespace tavik::NumberExteneded {

/// At most three digits and a letter: 999, 1.5K, 12.3M, 2.15B. The decimal separator is the global locale's.
std::string ToShortString(int number);

}  // namespace tavik::NumberExteneded
