/*
 * Checks the name on every edit to switch the button, and once more on the click before raising it
 * and hiding the popup.
 */
#include "accounts/signin/legacy/EnterUsernamePopup.h"

#include "accounts/Nickname.h"
#include "base/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"

namespace tavik {
namespace {

constexpr std::size_t kShortestName = 2, kLongestName = 10;

}  // namespace

bool EnterUsernamePopup::NameIsValid(std::string_view name) {
    // Decoded first so that letters are counted, not bytes: "Иван" is eight bytes but four
    // characters.
    const std::u32string characters = DecodeUtf8(name);
    // The length test must come before front(), which needs a non-empty string.
    return characters.size() >= kShortestName && characters.size() <= kLongestName && characters.front() != U'.' &&
           std::ranges::all_of(characters, [](char32_t c) { return c == U'.' || IsLatinOrRussianLetter(c); });
}

void EnterUsernamePopup::ValidateName() {
    ApplyButton->SetInteractable(NameIsValid(UserNameInputField->Text()));
}

void EnterUsernamePopup::PickUsername() {
    const std::string name = UserNameInputField->Text();
    if (!NameIsValid(name)) return;
    UserNamePicked.Raise(name);
    Hide();
}

}  // namespace tavik
