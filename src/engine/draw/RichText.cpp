/*
 * Splits markup into plain text and spans that count in its bytes. Parse tries the tags at the
 * front of what remains, and whatever fits none passes into the text one byte at a time.
 */
#include "engine/draw/RichText.h"

#include <charconv>

namespace tavik {
namespace {

// The largest possible value, so the `std::min` that ends Parse closes spans left open at the end
// of the text.
constexpr std::size_t kStillOpen = std::string::npos;

bool Take(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> TakeColorTag(std::string_view& markup) {
    // Works on a copy, so that a malformed tag leaves `markup` whole and becomes text.
    std::string_view rest = markup;
    if (!Take(rest, "<color=#")) return std::nullopt;
    std::uint32_t bits = 0;
    const auto digits = std::from_chars(rest.data(), rest.data() + rest.size(), bits, 16).ptr - rest.data();
    rest.remove_prefix(digits);
    if ((digits != 6 && digits != 8) || !Take(rest, ">")) return std::nullopt;
    markup = rest;
    return digits == 6 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

// Colour and bold close independently, so they may overlap. A closing tag without a partner
// vanishes from the text.
void CloseInnermost(RichText& text, bool bold) {
    for (auto span = text.Spans.rbegin(); span != text.Spans.rend(); ++span) {
        if (span->End != kStillOpen || span->Bold != bold) continue;
        span->End = text.Plain.size();
        return;
    }
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText text;
    while (!markup.empty()) {
        if (Take(markup, "<<")) {
            text.Plain += '<';
        } else if (const auto tint = TakeColorTag(markup)) {
            text.Spans.push_back({text.Plain.size(), kStillOpen, tint});
        } else if (Take(markup, "<b>")) {
            text.Spans.push_back({.Begin = text.Plain.size(), .End = kStillOpen, .Bold = true});
        } else if (Take(markup, "</color>")) {
            CloseInnermost(text, false);
        } else if (Take(markup, "</b>")) {
            CloseInnermost(text, true);
        } else {
            text.Plain += markup.front();
            markup.remove_prefix(1);
        }
    }
    for (TextSpan& span : text.Spans) span.End = std::min(span.End, text.Plain.size());
    return text;
}

}  // namespace tavik
