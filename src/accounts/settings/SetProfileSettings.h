#pragma once

#include "core/ui/pictures/LeaguePortrait.h"
#include "engine/Component.h"
#include "platform/social/SocialNetworks.h"

namespace tavik {

class Button;
class GameDropdown;
class Label;
class PickFlag;
class Picture;
class TextInput;
class UserRating;
struct HttpResponseResult;

/// Changes the player's name, flag, picture and language, and offers to link an account or to sign out. Every change
/// goes to the server at once; the profile is read again when the screen closes.
class SetProfileSettings : public Component {
public:
    Ref<tavik::PickFlag> PickFlag;
    LeaguePortrait Portrait;
    Ref<Image> CountryImage;
    Ref<Label> UsernameLabel, UserIdLabel;

    /// The name editor.
    Ref<Node> ChangeUsername;
    Ref<TextInput> UsernameInput;
    Ref<Button> UsernameOkButton, UsernameCancelButton;
    /// The first change is free; a later one is bought.
    Ref<Node> FirstUsernameButton, UsernameButton;
    Ref<Node> HintOnce, HintPfofane;

    /// The link buttons of two kinds of phone. The first may be empty, and is never shown.
    Ref<Node> iOSButtons, AndroidButtons;
    Ref<Node> LogoutButton;
    Ref<Button> PickAvatarButton;
    Ref<GameDropdown> LanguageDropdown;
    /// Covers the screen while a link request runs. May be empty.
    Ref<Node> RaycastBlock;

    void ShowChangeUsername();
    void CancelUsernameEditing();
    void OnChangedUserName();
    void OnEndEditingUserName() { OnChangedUserName(); }
    void SetUsername();
    void SetFlag(const std::string& country);
    void PickPhoto();
    void PickImageFinished(const Picture& picture);
    void UpdateAvatar(const std::string& address);
    void OnFacebookProfile(const FacebookSdk::GraphResult& result);
    void UpdateWebAvatar() {}
    void OnAppend(const HttpResponseResult& result);
    void ProcessProductPurchased(bool success, int code, const std::string& productId);
    void UpdateLanguageValue();
    void ChangeLanguage(int language);

    /// Whether signing out would leave the player no way back into the account but this device or an e-mail.
    static bool NeedsLink(const UserRating& profile);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowProfile(const UserRating& profile);
    void ShowStoredPicture() const;
    void ShowLoginButtons(bool needsLink) const;
    void ShowNameEditor(bool shown) const;
    void ShowNameRefused(bool refused) const;
    void OnUsernameSet(const std::string& name, const HttpResponseResult& result);
    void NoteChange();

    /// Owns the subscriptions of an open screen.
    std::optional<Object> _opening;
    bool _needToUpdateProfile = false;
    /// The stored profile does not know of it yet.
    bool _hasChangedName = false;
};

/// Tells the server the language of the interface, whenever that is not the one it was last told.
class SendLocalization : public Component {
public:
    void SendLocale();

    void Start() override;

private:
    void UpdateLanguage();
    void Auth_PassedAuthorization(const HttpResponseResult& result);
};

}  // namespace tavik
