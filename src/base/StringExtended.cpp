/*
 * Converts between raw bytes and Base64 through OpenSSL, draws random texts from the secure
 * source, and capitalises first letters by way of the UTF-8 functions of Text.
 */
#include "base/StringExtended.h"

#include <openssl/evp.h>

#include "base/Crypto.h"

namespace tavik::StringExtended {

std::string Base64Encode(std::string_view plainText) {
    // Rounds up to whole groups of three bytes, plus one for the NUL that OpenSSL writes: 4 bytes
    // reserve 9, and the resize leaves 8.
    std::string encoded((plainText.size() + 2) / 3 * 4 + 1, '\0');
    encoded.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                   reinterpret_cast<const unsigned char*>(plainText.data()),
                                   static_cast<int>(plainText.size())));
    return encoded;
}

std::optional<Bytes> Base64Decode(std::string_view base64EncodedData) {
    const std::string_view text = Trim(base64EncodedData);
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    // Padding is counted here because OpenSSL decodes each "=" as zero bits and includes it in the
    // size: "QQ==" gives 3 bytes, of which the last resize keeps 1.
    const std::size_t padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2 || Contains(digits, "=")) return std::nullopt;

    Bytes decoded(text.size() / 4 * 3, '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (size != static_cast<int>(decoded.size())) return std::nullopt;
    decoded.resize(decoded.size() - padding);
    return decoded;
}

std::string RandomString(int size, std::string_view alphabet) {
    std::string text;
    for (int i = 0; i < size; ++i) text += alphabet[SecureRandomBelow(alphabet.size())];
    return text;
}

std::string FirstCharToUpper(std::string_view text) {
    // Works on whole characters, as a Cyrillic letter takes two bytes.
    std::u32string characters = DecodeUtf8(text);
    if (!characters.empty()) characters.front() = ToUpper(characters.front());
    return EncodeUtf8(characters);
}

}  // namespace tavik::StringExtended
