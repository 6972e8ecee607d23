/*
 * Runs the welcome popup of the main menu. Start opens it when the sign-in has left its flag in
 * the preferences, and asks the server for the player's present name and id. Confirm sends the
 * form, and the reply either closes the popup or resets the field that was refused, so the player
 * can confirm again.
 */
#include "accounts/signin/guest/IosSubSettings.h"

#include "accounts/Nickname.h"
#include "accounts/profile/UserProfileMenu.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/controls/GameDropdown.h"
#include "core/ui/kit/Pieces.h"
#include "core/ui/popups/PopupController.h"
#include "engine/widgets/TextInput.h"
#include "net/HttpWrapper.h"

namespace tavik {
namespace {

constexpr Color kNeutralHint{0.8f, 0.8f, 0.8f, 0.439f};
constexpr Color kRefusedHint{0.894f, 0, 0, 0.439f};

}  // namespace

void IosSubSettings::Start() {
    // Reads and clears the flag in one step, so a later visit to the menu does not show the
    // welcome again.
    if (!std::exchange(Managers::Preferences().NewIOSSubProfile, false)) return;
    ProfaneUsernameHint->SetColor(kNeutralHint);
    Popups().ShowPopup(PopupType::GuestIOSAuth);
    const auto onReply = [this](const HttpResponseResult& /*result*/, const UserRating* profile) {
        // Without a profile the popup stays usable and keeps the texts it was built with.
        if (!profile) return;
        UsernameText->SetText(profile->Username());
        UserIdText->SetText("id#" + profile->Id);
        // An empty field would be sent as the guests' name, over the one chosen at sign-up.
        if (UsernameInput->Text().empty() && profile->Username() != GuestName()) {
            UsernameInput->SetText(ToNickname(profile->Username()));
        }
    };
    Managers::Http().GetRating({*this, onReply});
}

void IosSubSettings::Confirm() {
    Managers::Http().UpdateProfile(ChosenName(), _avatar, {*this, &IosSubSettings::OnConfirmed});
}

void IosSubSettings::OnConfirmed(const HttpResponseResult& result, bool success) {
    const bool nameRefused = result.Error.Code == error_code::kNameRefused;
    // Set on every reply, so the red of an earlier refusal goes away once the name is no longer
    // the problem.
    ProfaneUsernameHint->SetColor(nameRefused ? kRefusedHint : kNeutralHint);
    if (success) {
        UserProfileMenu::Refresh();
        Popups().HidePopup(PopupType::GuestIOSAuth);
    } else if (nameRefused) {
        // Replaces the refused name, so confirming again at once sends the guests' name.
        UsernameInput->SetText(GuestName());
        ui::Toast("SignIn/NameRefused");
    } else if (result.Error.Code == error_code::kPictureRefused) {
        // Drops the refused picture, so the next attempt goes without one.
        OnAvatarLoaded(nullptr);
        ui::Toast("SignIn/PictureRefused");
    } else {
        ui::Toast("Common/Error");
    }
}

void IosSubSettings::UpdateLanguageValue() {
    LanguageDropdown->SetValue(static_cast<int>(Managers::Preferences().CurrentLanguage()));
}

void IosSubSettings::ChangeLanguage(int language) {
    Managers::Preferences().SetCurrentLanguage(TLanguage{language});
}

}  // namespace tavik
