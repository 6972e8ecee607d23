#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "base/DateTime.h"

namespace tavik::devserver {

/// JSON as a server writes it, with real numbers and booleans. It shares nothing with the client's `Json`, so that
/// the client's readers are checked against it instead of mirrored.
class Wire {
public:
    Wire(std::string_view text);
    Wire(const std::string& text) : Wire(std::string_view(text)) {}
    Wire(const char* text) : Wire(std::string_view(text)) {}
    Wire(DateTime time) : Wire(ParseHelper::EncodeDateTime(time)) {}
    template <std::integral Number>
    Wire(Number number) : _text(std::same_as<Number, bool> ? (number ? "true" : "false") : std::to_string(number)) {}
    /// As its number.
    template <class Enum>
        requires std::is_enum_v<Enum>
    Wire(Enum member) : Wire(static_cast<int>(member)) {}

    static Wire Object(std::initializer_list<std::pair<std::string_view, Wire>> members = {});
    static Wire Array();
    /// An array of what `write` makes of each item.
    template <class Items, class Write = std::identity>
    static Wire ArrayOf(const Items& items, Write write = {}) {
        Wire array = Array();
        for (const auto& item : items) array.Add(write(item));
        return array;
    }
    /// The same, last item first: the order in which players, tricks and score rows travel.
    template <class Items, class Write = std::identity>
    static Wire NewestFirst(const Items& items, Write write = {}) {
        Wire array = Array();
        for (auto item = items.rbegin(); item != items.rend(); ++item) array.Add(write(*item));
        return array;
    }

    /// Adds a member to an object.
    Wire& Set(std::string_view key, const Wire& value);
    Wire& Set(int key, const Wire& value) { return Set(std::to_string(key), value); }
    /// Adds an item to an array.
    Wire& Add(const Wire& item) { return Append(item._text); }

    const std::string& Text() const { return _text; }

private:
    Wire() = default;
    Wire& Append(std::string_view element);

    std::string _text;
};

}  // namespace tavik::devserver
