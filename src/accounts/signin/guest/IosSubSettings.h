#pragma once

#include "accounts/signin/guest/GuestForm.h"

namespace tavik {

class GameDropdown;
class Label;
struct HttpResponseResult;

/// The main menu's welcome of a new account: the player chooses a name, a picture and the language.
class IosSubSettings : public GuestForm {
public:
    /// Turns red when the server refuses the name.
    Ref<Label> ProfaneUsernameHint;
    Ref<Label> UsernameText, UserIdText;
    Ref<GameDropdown> LanguageDropdown;

    void Confirm();
    void UpdateLanguageValue();
    /// `language` is a `TLanguage`.
    void ChangeLanguage(int language);

    void Start() override;

private:
    void OnConfirmed(const HttpResponseResult& result, bool success);
};

IosSubSettings& BuildGuestWelcomePopup(Node& canvas);

}  // namespace tavik
