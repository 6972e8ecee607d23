#include "base/NumberExteneded.h"

#include <fmt/format.h>

#include <utility>

namespace tavik::NumberExteneded {

std::string ToShortString(int number) {
    constexpr std::pair<int, char> kUnits[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
    for (const auto& [unit, letter] : kUnits) {
        if (number < unit) continue;
        // Three significant digits of the single-precision quotient: 1005 is 1.00499999 thousand, so "1K".
        const float units = static_cast<float>(number) / static_cast<float>(unit);
        return units >= 999 ? fmt::format("999{}", letter) : fmt::format("{:.3Lg}{}", units, letter);
    }
    return std::to_string(number);
}

}  // namespace tavik::NumberExteneded
