#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>

namespace tavik {

/// The first item that `matches`, or null.
template <class Items, class Predicate>
auto* FindIf(Items& items, Predicate matches) {
    const auto found = std::find_if(std::begin(items), std::end(items), matches);
    return found == std::end(items) ? nullptr : &*found;
}

/// The first item whose `field` equals `value`, or null: `FindBy(gifts, &Gift::Id, id)`.
template <class Items, class Field, class Value>
auto* FindBy(Items& items, Field field, const Value& value) {
    return FindIf(items, [&](const auto& item) { return std::invoke(field, item) == value; });
}

template <class Items, class Value>
bool Includes(const Items& items, const Value& value) {
    return std::find(std::begin(items), std::end(items), value) != std::end(items);
}

template <class Items, class Predicate>
Items Filtered(Items items, Predicate keeps) {
    std::erase_if(items, [&](const auto& item) { return !std::invoke(keeps, item); });
    return items;
}

template <class Items>
int CountOf(const Items& items) {
    return static_cast<int>(std::size(items));
}

/// For sums of a server's numbers, worked out in 64 bits: the nearest `int`.
constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace tavik
