#pragma once

#include <string>
#include <string_view>

namespace tavik {

class TextInput;

bool IsLatinOrRussianLetter(char32_t character);

/// What is left of a text as a player's name: up to 11 Latin, Russian or Georgian letters, only the first a capital.
std::string ToNickname(std::string_view text);

/// Leaves in the field what is a nickname of its text.
void ApplyNicknameRule(TextInput& field);

/// The name of a player who has not chosen one, in the current language.
std::string GuestName();

}  // namespace tavik
