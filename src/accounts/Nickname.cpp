/*
 * Cuts free text down to a player's name: characters outside the accepted alphabets go first, then
 * the length is limited, then the case is fixed. An input field is normalised through the same
 * function.
 */
#include "accounts/Nickname.h"

#include "base/StringExtended.h"
#include "engine/Localization.h"
#include "engine/widgets/TextInput.h"

namespace tavik {
namespace {

constexpr std::size_t kMostLetters = 11;

bool IsNameLetter(char32_t c) {
    return IsLatinOrRussianLetter(c) || (c >= U'ა' && c <= U'ჰ');
}

}  // namespace

bool IsLatinOrRussianLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'я');
}

std::string ToNickname(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    // Runs before the cut, so dropped characters use up no places: "12 anna" becomes "Anna".
    std::erase_if(letters, std::not_fn(IsNameLetter));
    return StringExtended::FirstCharToUpper(ToLower(EncodeUtf8(letters.substr(0, kMostLetters))));
}

void ApplyNicknameRule(TextInput& field) {
    if (const std::string nickname = ToNickname(field.Text()); nickname != field.Text()) field.SetText(nickname);
}

std::string GuestName() {
    return Translate("Popup/AuthGuest/Guest");
}

}  // namespace tavik
