/*
 * Decodes, encodes, compares, cuts and escapes UTF-8 text. Work that depends on whole characters
 * goes through `DecodeUtf8`, which turns malformed input into U+FFFD instead of failing, and back
 * through `EncodeUtf8`. The other functions work on bytes, which leaves multi-byte characters
 * intact when the separators and blanks are ASCII. Nothing here keeps state between calls.
 */
#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tavik {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Removes the first character from a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    // Indexed by byte length: a smaller value was written with more bytes than it needs, such as
    // C0 80 for zero, and is refused.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading one bits is the length of the sequence; none means ASCII, and a single
    // one marks a continuation byte that has no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // Keeps the payload bits of the lead: D0 90 has length 2, so D0 gives 0x10, and adding the six
    // bits of 90 makes 0x410, the Cyrillic capital A.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The offending byte is not consumed, so it is read again as a lead: E2 82 41 becomes one
        // U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kSmallestOfLength[length] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

// A run of capitals and a run of small letters in the same order, so that a letter changes case by
// a constant shift.
struct Alphabet {
    char32_t firstCapital, firstSmall, letters;
};
// Cyrillic takes two rows because the shifts differ: 0x410 goes to 0x430, but 0x401 goes to 0x451.
constexpr Alphabet kAlphabets[] = {{U'A', U'a', 26}, {U'А', U'а', 32}, {U'Ѐ', U'ѐ', 16}};

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = DecodeUtf8(text);
    std::ranges::transform(characters, characters.begin(), map);
    return EncodeUtf8(characters);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr char32_t kLeadMark[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t c : characters) {
        // The number of continuation bytes: 0x410 passes the first threshold only, so it is
        // written as C0|10 and 80|10, that is D0 90.
        const int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        text += static_cast<char>(kLeadMark[following] | c >> (6 * following));
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
    }
    return text;
}

std::string ValidUtf8(std::string_view text) {
    // Plain ASCII is already valid and is copied as it is; other text makes the round trip, which
    // can lengthen it, since U+FFFD takes three bytes.
    const bool ascii = std::ranges::none_of(text, [](char c) { return c & 0x80; });
    return ascii ? std::string(text) : EncodeUtf8(DecodeUtf8(text));
}

char32_t ToUpper(char32_t character) {
    for (const auto& [capital, small, letters] : kAlphabets) {
        if (character >= small && character < small + letters) return character - small + capital;
    }
    return character;
}

char32_t ToLower(char32_t character) {
    for (const auto& [capital, small, letters] : kAlphabets) {
        if (character >= capital && character < capital + letters) return character - capital + small;
    }
    return character;
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, ToLower);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Bytes from 0x80 up stay below the Cyrillic rows when taken as characters, so they have to
    // match exactly.
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return ToLower(x) == ToLower(y); });
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // The result is a view into the caller's text and must not outlive it.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one piece and opens another at each separator: "a,,b" gives "a", "" and "b", and
    // an empty text gives one empty piece.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string text, std::string_view piece, std::string_view replacement) {
    // An empty piece would be found at every position, and the loop would not end.
    if (piece.empty()) return text;
    // The search resumes after the inserted text, so replacing "a" with "aa" ends and does not
    // replace its own output.
    for (auto at = text.find(piece); at != text.npos; at = text.find(piece, at + replacement.size())) {
        text.replace(at, piece.size(), replacement);
    }
    return text;
}

std::string FormatPositional(std::string_view format, std::span<const std::string> arguments) {
    std::string text;
    while (!format.empty()) {
        // Only a brace at the very front can open a placeholder; in "{{0}}" the part before the
        // first closing brace is "{0", which is no number, so the escape below handles it and the
        // result is "{0}".
        const std::size_t close = format.starts_with('{') ? format.find('}') : format.npos;
        const auto index =
            close == format.npos ? std::nullopt : ParseNumber<std::uint32_t>(format.substr(1, close - 1));
        if (index && *index < arguments.size()) {
            // The argument goes straight to the output and is not scanned, so braces inside it
            // stay as they are.
            text += arguments[*index];
            format.remove_prefix(close + 1);
        } else {
            text += format.front();
            // A doubled brace gives one brace and skips both; an index with no argument, such as
            // {5} with two arguments, is copied character by character.
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign, so it is removed here; "+-5" keeps its plus and fails,
    // where it would otherwise pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Comparing the end refuses trailing text such as "12px", and `isfinite` refuses the "inf" and
    // "nan" that `from_chars` accepts for floats.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// The template is defined in this source file, so a type used elsewhere needs a line here or it
// will not link.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<std::uint32_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // The range test comes first because `isalnum` depends on the locale for higher bytes;
        // those are escaped one by one, so 0x410 becomes "%D0%90".
        if ((c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        // Two characters must follow the percent sign; a cut-off "%4" at the end is kept as
        // written.
        if (unsigned char escaped = 0; byte == '%' && i + 2 < text.size()) {
            const char* digits = text.data() + i + 1;
            // Both digits have to be read, so "%4g" also stays as it is, while "%41" becomes "A"
            // and the index skips its digits. A plus sign is not turned into a space.
            if (std::from_chars(digits, digits + 2, escaped, 16).ptr == digits + 2) byte = escaped, i += 2;
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

}  // namespace tavik
