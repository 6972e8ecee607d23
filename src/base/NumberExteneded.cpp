#include "base/NumberExteneded.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavik::NumberExteneded {

std::string ToShortString(int number) {
    constexpr std::pair<int, char> kUnits[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
    for (const auto& [unit, letter] : kUnits) {
        if (number < unit) continue;
        const int lastDigit = number / unit >= 100 ? unit : number / unit >= 10 ? unit / 10 : unit / 100;
        const double rounded = std::round(static_cast<double>(number) / lastDigit) * lastDigit / unit;
        return fmt::format("{:.3Lg}{}", std::min(rounded, 999.0), letter);
    }
    return std::to_string(number);
}

}  // namespace tavik::NumberExteneded
