#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace tavik {

/// Grows a `Json` from the parser's events, and stops the parser at the limits.
class JsonBuilder {
public:
    static constexpr std::size_t kMostBytes = 16 << 20;

    Json TakeResult() { return std::move(_root); }

    bool null() {
        Json null("null");
        null._kind = Json::Kind::Null;
        return Put(std::move(null));
    }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) { return Put(value); }
    bool number_float(double, const std::string& text) { return Put(text); }
    bool string(std::string& text) { return Put(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool key(std::string& name) {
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

    Json& NextPlace() {
        if (_open.empty()) return _root;
        Json& parent = *_open.back();
        return parent.IsArray() ? parent._items.emplace_back()
                                : parent._members.emplace_back(std::move(_key), Json()).second;
    }

    bool Put(Json value) {
        NextPlace() = std::move(value);
        return ++_values <= kMostValues;
    }

    bool Open(Json container) {
        _open.push_back(&(NextPlace() = std::move(container)));
        return ++_values <= kMostValues && _open.size() <= kMostDepth;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json _root;
    std::vector<Json*> _open;
    std::string _key;
    int _values = 0;
};

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    if (text.size() > JsonBuilder::kMostBytes || !nlohmann::json::sax_parse(text, &builder)) return {};
    return builder.TakeResult();
}

}  // namespace tavik
