/*
 * Builds, reads, edits and writes the value tree. Reading turns a scalar's text into the type
 * asked for on each call, so nothing converted is stored. Editing changes the tree in place and
 * converts a value of the wrong kind into the container it needs. Both ways of printing share one
 * recursive writer, which differs only in whether it is given an indent.
 */
#include "base/Json.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"

namespace tavik {
namespace {

void WriteString(std::string& out, std::string_view text) {
    out += '"';
    // The text is passed through ValidUtf8 first, so the loop escapes its result byte by byte.
    // Bytes above 0x7F fall to the default case and go out unchanged.
    for (const char c : ValidUtf8(text)) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\0' ... '\x08':
            case '\x0B' ... '\x0C':
            case '\x0E' ... '\x1F': out += fmt::format("\\u{:04x}", static_cast<int>(c)); break;
            default: out += c;
        }
    }
    out += '"';
}

}  // namespace

Json::Json(float number) : Json(fmt::format("{}", number)) {}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object._kind = Kind::Object;
    object._members = members;
    return object;
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array._kind = Kind::Array;
    array._items = std::move(items);
    return array;
}

// Of two members with one name, the later holds.
const Json& Json::operator[](std::string_view key) const {
    // Static, so the reference returned for an unknown key stays valid. Lookups can therefore be
    // chained through absent members.
    static const Json missing;
    const auto member = std::find_if(_members.rbegin(), _members.rend(), [key](auto& m) { return m.first == key; });
    return member == _members.rend() ? missing : member->second;
}

Json Json::WithoutNulls() const {
    // Null items stay in an array, since dropping them would shift the positions of the others;
    // only their own members are cleaned.
    if (IsArray()) return ArrayOf(_items, [](const Json& item) { return item.WithoutNulls(); });
    if (!IsObject()) return *this;
    Json object = Object();
    for (const auto& [key, value] : _members) {
        if (!value.IsNull()) object._members.emplace_back(key, value.WithoutNulls());
    }
    return object;
}

int Json::Int(int fallback) const {
    // A null is not missing: its text "null" is no number, so it gives 0 and not the fallback.
    return IsMissing() ? fallback : ParseNumber<int>(_text).value_or(0);
}

std::uint32_t Json::Unsigned() const {
    return ParseNumber<std::uint32_t>(_text).value_or(0);
}

float Json::Float(float fallback) const {
    return IsMissing() ? fallback : ParseNumber<float>(_text).value_or(0);
}

bool Json::Bool(bool fallback) const {
    // Containers have no text, so they read as false.
    return IsMissing() ? fallback : !_text.empty() && !EqualsIgnoringCase(_text, "false");
}

std::vector<std::string> Json::Texts() const {
    std::vector<std::string> texts;
    for (const Json& item : _items) texts.push_back(item.Text());
    return texts;
}

std::vector<int> Json::Ints() const {
    std::vector<int> numbers;
    for (const Json& item : _items) numbers.push_back(item.Int());
    return numbers;
}

Json& Json::Edit(std::string_view key) {
    if (!IsObject()) *this = Object();
    // Searches from the back as reading does, so the member changed is the one that a later read
    // finds.
    const auto member = std::find_if(_members.rbegin(), _members.rend(), [key](auto& m) { return m.first == key; });
    // The reference lasts only until members are added to or removed from this object.
    return member != _members.rend() ? member->second : _members.emplace_back(key, Json()).second;
}

Json& Json::Set(std::string_view key, Json value) {
    Edit(key) = std::move(value);
    return *this;
}

Json& Json::Remove(std::string_view key) {
    // Erases every member of that name; removing just the last would bring an earlier one back
    // into view.
    std::erase_if(_members, [key](const Member& member) { return member.first == key; });
    return *this;
}

Json& Json::Add(Json item) {
    if (!IsArray()) *this = Array();
    _items.push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Members are compared in order, so the same members in another order are not equal. Numbers
    // compare as text: "1.0" differs from "1".
    return _kind == other._kind && _text == other._text && _items == other._items && _members == other._members;
}

std::string Json::ToString() const {
    std::string out;
    Write(out, nullptr);
    return out;
}

std::string Json::ToIndented(std::string_view prefix) const {
    std::string out;
    const std::string indent(prefix);
    Write(out, &indent);
    return out;
}

// A null `indent` means compact output; otherwise it holds the indentation of the line on which
// this value starts.
void Json::Write(std::string& out, const std::string* indent) const {
    if (IsMissing()) {
        out += "null";
        return;
    }
    if (!IsObject() && !IsArray()) return WriteString(out, _text);

    const std::string deeper = indent ? *indent + "  " : "";
    bool empty = true;
    const auto startEntry = [&] {
        // The exchange gives true only for the first entry, so commas go between entries and none
        // trails.
        if (!std::exchange(empty, false)) out += ',';
        if (indent) out += '\n' + deeper;
    };

    out += IsObject() ? '{' : '[';
    for (const auto& [key, value] : _members) {
        // A missing member is left out with its key, while a missing item below is written as null
        // and so keeps its place.
        if (value.IsMissing()) continue;
        startEntry();
        WriteString(out, key);
        out += indent ? ": " : ":";
        value.Write(out, indent ? &deeper : nullptr);
    }
    for (const Json& item : _items) {
        startEntry();
        item.Write(out, indent ? &deeper : nullptr);
    }
    // The closing bracket returns to the outer indentation; an empty container stays on one line
    // as {} or [].
    if (indent && !empty) out += '\n' + *indent;
    out += IsObject() ? '}' : ']';
}

}  // namespace tavik
