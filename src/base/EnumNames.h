#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// For enumerations numbered from 0 whose members travel or are stored by name.
namespace tavik {

/// A number that names no member reads as the first.
template <class Enum, std::size_t Count>
constexpr std::string_view NameIn(const std::string_view (&names)[Count], Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return names[index < Count ? index : 0];
}

template <class Enum, std::size_t Count>
constexpr std::optional<Enum> MemberNamed(const std::string_view (&names)[Count], std::string_view name) {
    for (std::size_t i = 0; i < Count; ++i) {
        if (!name.empty() && names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace tavik
