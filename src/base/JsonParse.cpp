/*
 * Reads JSON text with nlohmann/json in two ways. The lenient way feeds parser events to a
 * builder, which puts each value straight into the `Json` tree and ends the parse by returning
 * false. The strict functions build the library's own tree instead, to learn where the syntax
 * breaks or which type each member was written with.
 */
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/JsonCheck.h"

namespace tavik {

/// Grows a `Json` from the parser's events, and stops the parser at the limits.
class JsonBuilder {
public:
    // 16 << 20 is 16,777,216 bytes; Parse checks it before any parsing starts.
    static constexpr std::size_t kMostBytes = 16 << 20;

    Json TakeResult() { return std::move(_root); }

    bool null() {
        Json null("null");
        // The constructor made a scalar; only the kind changes, and the text "null" remains for
        // Text to return.
        null._kind = Json::Kind::Null;
        return Put(std::move(null));
    }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) { return Put(value); }
    // Keeps the number as written, so 1.50 stays "1.50" and loses no digits to a double.
    bool number_float(double, const std::string& text) { return Put(text); }
    bool string(std::string& text) { return Put(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool key(std::string& name) {
        // Held until the next event, which is this member's value and moves the name out.
        _key = std::move(name);
        return true;
    }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const std::exception&) { return false; }

private:
    static constexpr std::size_t kMostDepth = 64;
    static constexpr int kMostValues = 500'000;

    // Adds an empty slot to the innermost open container, or gives the root when none is open.
    // Repeated names each get their own slot.
    Json& NextPlace() {
        if (_open.empty()) return _root;
        Json& parent = *_open.back();
        return parent.IsArray() ? parent._items.emplace_back()
                                : parent._members.emplace_back(std::move(_key), Json()).second;
    }

    bool Put(Json value) {
        NextPlace() = std::move(value);
        // The value that passes the limit is already stored, but false stops the parser and Parse
        // drops the whole tree.
        return ++_values <= kMostValues;
    }

    bool Open(Json container) {
        // The pointer stays valid while the container is open: new slots go only into the
        // innermost one, so the vector that holds it can't grow until it closes.
        _open.push_back(&(NextPlace() = std::move(container)));
        // Containers count as values too. 64 nested containers pass and the 65th fails.
        return ++_values <= kMostValues && _open.size() <= kMostDepth;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json _root;
    // The path from the root to the innermost open container, outermost first.
    std::vector<Json*> _open;
    std::string _key;
    int _values = 0;
};

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // On failure the half-built tree goes away with the builder, so callers get a missing value
    // and never a partial one.
    if (text.size() > JsonBuilder::kMostBytes || !nlohmann::json::sax_parse(text, &builder)) return {};
    return builder.TakeResult();
}

std::string_view NameOf(JsonType type) {
    switch (type) {
        case JsonType::Null: return "null";
        case JsonType::Boolean: return "true or false";
        case JsonType::Integer: return "a whole number";
        case JsonType::Number: return "a number";
        case JsonType::String: return "text";
        case JsonType::Array: return "a list";
        default: return "an object";
    }
}

std::string JsonSyntaxError(std::string_view text) try {
    static_cast<void>(nlohmann::json::parse(text));
    return {};
} catch (const nlohmann::json::parse_error& error) {
    // The library's message reads "[json.exception.parse_error.101] parse error at line 2, column 9: ...".
    const std::string_view message = error.what();
    // Cuts off the library's prefix; without a place in the message, all of it is given.
    const std::size_t place = message.find("line ");
    return std::string(place == std::string_view::npos ? message : message.substr(place));
}

std::vector<std::pair<std::string, JsonType>> JsonMemberTypes(std::string_view text) {
    using Value = nlohmann::json::value_t;
    // With exceptions turned off, bad text gives a discarded value, which is not an object and so
    // yields the empty list.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::pair<std::string, JsonType>> members;
    if (!parsed.is_object()) return members;
    // The library's default object is a sorted map: members come in order of name, not of writing,
    // and a repeated name comes once.
    for (const auto& [name, value] : parsed.items()) {
        switch (value.type()) {
            case Value::null: members.emplace_back(name, JsonType::Null); break;
            case Value::boolean: members.emplace_back(name, JsonType::Boolean); break;
            case Value::number_integer:
            // The library splits whole numbers by sign; 5 and -5 are both integers here, while 5.0
            // is a float.
            case Value::number_unsigned: members.emplace_back(name, JsonType::Integer); break;
            case Value::number_float: members.emplace_back(name, JsonType::Number); break;
            case Value::string: members.emplace_back(name, JsonType::String); break;
            case Value::array: members.emplace_back(name, JsonType::Array); break;
            default: members.emplace_back(name, JsonType::Object);
        }
    }
    return members;
}

}  // namespace tavik
