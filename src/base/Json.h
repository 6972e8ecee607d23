#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavik {

/// A JSON value, read leniently and written the way the game server expects.
///
/// Every scalar is kept as its text (the number 5 is "5", null is "null") and is written as a JSON string. Reading
/// never fails: what is not there is a missing value, which gives the fallback, and what is there but is not of the
/// kind asked for gives zero or nothing.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    /// The missing value.
    Json() = default;
    Json(std::string text) : _kind(Kind::Scalar), _text(std::move(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    template <std::integral Number>
    Json(Number number) : Json(std::same_as<Number, bool> ? (number ? "true" : "false") : std::to_string(number)) {}
    Json(float number);

    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(std::vector<Json> items = {});
    /// An array of what `write` makes of each item.
    template <class Items, class Write>
    static Json ArrayOf(const Items& items, Write write) {
        Json array = Array();
        for (const auto& item : items) array.Add(write(item));
        return array;
    }
    /// Missing when the text is not JSON, or is absurdly large or deep.
    static Json Parse(std::string_view text);

    bool IsMissing() const { return _kind == Kind::Missing; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsObject() const { return _kind == Kind::Object; }
    bool IsArray() const { return _kind == Kind::Array; }

    bool Has(std::string_view key) const { return !(*this)[key].IsMissing(); }
    const Json& operator[](std::string_view key) const;
    /// A copy in which no object, however deep, has a null member.
    Json WithoutNulls() const;
    std::span<const Json> Items() const { return _items; }
    const std::vector<Member>& Members() const { return _members; }

    std::string Text(std::string_view fallback = {}) const { return IsMissing() ? std::string(fallback) : _text; }
    /// 0 for anything but a decimal integer that fits.
    int Int(int fallback = 0) const;
    std::uint32_t Unsigned() const;
    float Float(float fallback = 0) const;
    /// False only for "false" in any case and for the empty text: "0" and "null" are true.
    bool Bool(bool fallback = false) const;

    /// A `T` made from each item of an array.
    template <class T, class... Args>
    std::vector<T> List(const Args&... args) const {
        std::vector<T> list;
        list.reserve(_items.size());
        for (const Json& item : _items) list.emplace_back(item, args...);
        return list;
    }
    std::vector<std::string> Texts() const;
    std::vector<int> Ints() const;

    /// The member, added at the end if it is missing. Whatever this value was, it becomes an object.
    Json& Edit(std::string_view key);
    Json& Set(std::string_view key, Json value);
    Json& Remove(std::string_view key);
    /// Whatever this value was, it becomes an array.
    Json& Add(Json item);

    std::string ToString() const;
    /// One member or item a line, each line after the first starting with `prefix`.
    std::string ToIndented(std::string_view prefix = {}) const;

    bool operator==(const Json&) const;

private:
    friend class JsonBuilder;
    enum class Kind { Missing, Null, Scalar, Array, Object };

    void Write(std::string& out, const std::string* indent) const;

    Kind _kind = Kind::Missing;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

}  // namespace tavik
