#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Text.h"

namespace tavik::StringExtended {

std::string Base64Encode(std::string_view plainText);
/// Nothing when the text is not Base64.
std::optional<Bytes> Base64Decode(std::string_view base64EncodedData);

inline constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
/// Drawn from the secure source, since these texts name and sign accounts.
std::string RandomString(int size, std::string_view alphabet = kAlphabet);

std::string FirstCharToUpper(std::string_view text);

}  // namespace tavik::StringExtended
