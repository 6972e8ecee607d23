#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout.
namespace tavik {

/// The contents of a file or a message, which need not be text.
using Bytes = std::string;

/// A byte that is no part of a character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string ValidUtf8(std::string_view text);

/// These know the Latin and Cyrillic alphabets; Georgian has no capitals.
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToLower(std::string_view text);
/// ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}
inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view piece, std::string_view replacement);

/// Puts the arguments in place of {0}, {1} and so on; "{{" and "}}" are braces. Anything else is left as it stands.
std::string FormatPositional(std::string_view format, std::span<const std::string> arguments);

/// The whole text as a finite decimal number, with an optional sign and blanks around it.
/// For `int`, `std::int64_t`, `std::uint32_t` and `float`.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

/// Escapes everything but letters, digits and "-._~", for use in a URL or a form.
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

}  // namespace tavik
