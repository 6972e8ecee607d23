/*
 * Builds JSON directly as text: each `Wire` holds one complete value, and containers grow in front
 * of their closing bracket.
 */
#include "devserver/wire/Wire.h"

#include "base/Text.h"

namespace tavik::devserver {

Wire::Wire(std::string_view text) : _text("\"") {
    for (const char c : ValidUtf8(text)) {
        if (c == '"' || c == '\\') _text += '\\';
        if (static_cast<unsigned char>(c) < ' ') {
            _text += fmt::format("\\u{:04x}", int{c});
        } else {
            _text += c;
        }
    }
    _text += '"';
}

Wire Wire::Object(std::initializer_list<std::pair<std::string_view, Wire>> members) {
    Wire object;
    object._text = "{}";
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Wire Wire::Array() {
    Wire array;
    array._text = "[]";
    return array;
}

// The key is written unescaped and is not checked for duplicates.
Wire& Wire::Set(std::string_view key, const Wire& value) {
    return Append(fmt::format("\"{}\":{}", key, value._text));
}

Wire& Wire::Append(std::string_view element) {
    const char closing = _text.back();
    _text.pop_back();
    // Only the opening bracket is left of an empty container, so the first element gets no comma.
    if (_text.size() > 1) _text += ',';
    _text += element;
    _text += closing;
    return *this;
}

}  // namespace tavik::devserver
