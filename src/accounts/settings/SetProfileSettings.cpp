/*
 * Runs the profile page of the settings and reports the interface language to the server. OnEnable
 * fills the controls from the stored profile and subscribes to flag choices, account links and
 * purchases. Name, flag and picture edits go out by HTTP, and a successful reply updates the
 * controls directly and calls NoteChange, without waiting for the stored profile to be read again.
 * OnDisable drops the subscriptions and, if a change was noted, refreshes UserProfileMenu.
 * SendLocalization works apart from this, on language and sign-in events.
 */
#include "accounts/settings/SetProfileSettings.h"

#include "accounts/Nickname.h"
#include "accounts/countries/Flags.h"
#include "accounts/countries/PickFlag.h"
#include "accounts/profile/ProfileArt.h"
#include "accounts/profile/UserProfileMenu.h"
#include "accounts/session/AuthManager.h"
#include "accounts/signin/platforms/HandleFacebook.h"
#include "base/Log.h"
#include "core/Managers.h"
#include "core/PurchaseEvents.h"
#include "core/device/ImagePicker.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/controls/GameDropdown.h"
#include "core/ui/kit/Pieces.h"
#include "core/ui/pictures/ImagesLoader.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "net/HttpWrapper.h"
#include "platform/graphics/Picture.h"

namespace tavik {

namespace {

// Must equal the product that the price button of the name row sells.
constexpr std::string_view kNameChangeProduct = "change_username";

UserRating StoredProfile() {
    return Managers::Preferences().UserRating();
}

std::string_view Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void SetProfileSettings::OnEnable() {
    // Cleared first, because CancelUsernameEditing below reads _hasChangedName through
    // ShowNameEditor.
    _needToUpdateProfile = _hasChangedName = false;
    const UserRating profile = StoredProfile();
    if (Managers::Preferences().HasUserRating()) ShowProfile(profile);
    ShowLoginButtons(NeedsLink(profile));
    CancelUsernameEditing();
    PickAvatarButton->SetInteractable(!profile.BanAvatar);
    UpdateLanguageValue();
    ShowNameRefused(false);

    // A fresh owner for each opening: destroying it in OnDisable ends all three subscriptions, so
    // reopening does not handle an event twice.
    Object& opening = _opening.emplace();
    PickFlag->OnCountryCodeChanged.Subscribe(opening, std::bind_front(&SetProfileSettings::SetFlag, this));
    Managers::Auth().AppendResult.Subscribe(opening, std::bind_front(&SetProfileSettings::OnAppend, this));
    Managers::Purchases().OnProductPurchased.Subscribe(
        opening, std::bind_front(&SetProfileSettings::ProcessProductPurchased, this));
}

void SetProfileSettings::OnDisable() {
    _opening.reset();
    if (std::exchange(_needToUpdateProfile, false) && IsLive()) UserProfileMenu::Refresh();
}

/// A reply that comes after the screen has closed has no closing to wait for.
void SetProfileSettings::NoteChange() {
    _needToUpdateProfile = true;
    // With _opening empty the screen is closed already, so OnDisable is run by hand to refresh at
    // once; otherwise the refresh waits for the closing.
    if (!_opening) OnDisable();
}

void SetProfileSettings::ShowProfile(const UserRating& profile) {
    CountryImage->SetSprite(FlagOf(profile.Country));
    Portrait.SetLeague(profile.League);
    ShowStoredPicture();
    UsernameLabel->SetText(profile.Username());
    UsernameInput->SetText(profile.Username());
    UserIdLabel->SetText("id#" + profile.Id);
}

void SetProfileSettings::ShowStoredPicture() const {
    const std::string address = StoredProfile().AvatarThumb();
    if (IsPictureAddress(address)) ImagesLoader::Instance()->LoadImg(address, Portrait.Avatar, true);
}

// One linked platform settles it: with AuthFB set the answer is false, whatever AuthEmail and
// AuthIOSSub hold.
bool SetProfileSettings::NeedsLink(const UserRating& profile) {
    const bool hasPlatform =
        profile.AuthGPG || profile.AuthGC || profile.AuthFB || profile.AuthVK || profile.AuthOK || profile.AuthApple;
    return !hasPlatform && profile.AuthEmail != profile.AuthIOSSub;
}

void SetProfileSettings::ShowLoginButtons(bool needsLink) const {
    if (iOSButtons) iOSButtons->SetActive(false);
    AndroidButtons->SetActive(needsLink);
    LogoutButton->SetActive(!needsLink);
}

// Exactly one of the three nodes is active. After a free change the stored count may still be 0,
// so _hasChangedName takes the free button away until the screen opens again.
void SetProfileSettings::ShowNameEditor(bool shown) const {
    const bool isFree = !_hasChangedName && StoredProfile().ChangeUsernameCount == 0;
    ChangeUsername->SetActive(shown);
    FirstUsernameButton->SetActive(!shown && isFree);
    UsernameButton->SetActive(!shown && !isFree);
}

void SetProfileSettings::ShowNameRefused(bool refused) const {
    HintOnce->SetActive(!refused);
    HintPfofane->SetActive(refused);
}

// A banned name leaves the editor open with its field and buttons dead, so neither opening button
// shows. Without a ban the editor closes.
void SetProfileSettings::CancelUsernameEditing() {
    const bool isBanned = StoredProfile().BanUsername;
    ShowNameEditor(isBanned);
    UsernameInput->SetInteractable(!isBanned);
    UsernameOkButton->SetInteractable(!isBanned);
    UsernameCancelButton->SetInteractable(!isBanned);
}

void SetProfileSettings::ShowChangeUsername() {
    ShowNameEditor(true);
    UsernameLabel->SetText(StoredProfile().Username());
}

void SetProfileSettings::ProcessProductPurchased(bool success, int, const std::string& productId) {
    log::Info("SetProfileSettings. ProcessProductPurchased productId: {}", productId);
    // The event names its product, and only a successful purchase of the name change opens the
    // editor.
    if (success && productId == kNameChangeProduct) ShowChangeUsername();
}

void SetProfileSettings::OnChangedUserName() {
    ApplyNicknameRule(*UsernameInput);
}

void SetProfileSettings::SetUsername() {
    // The text is read after the rule has run on the field, and an empty result sends nothing.
    ApplyNicknameRule(*UsernameInput);
    const std::string name = UsernameInput->Text();
    if (name.empty()) return;
    log::Info("SetUsername: {}", name);
    Managers::Http().SetUsername(
        name, {*this, [this, name](const HttpResponseResult& result, bool) { OnUsernameSet(name, result); }});
}

void SetProfileSettings::OnUsernameSet(const std::string& name, const HttpResponseResult& result) {
    // Only the refusal code brings up the warning and puts the old name back. Another failure
    // keeps what the player typed for a new try.
    const bool refused = !result.Success && result.Error.Code == error_code::kNameRefused;
    ShowNameRefused(refused);
    if (refused) UsernameInput->SetText(StoredProfile().Username());
    if (!result.Success) return;
    _hasChangedName = true;
    UsernameLabel->SetText(name);
    ShowNameEditor(false);
    NoteChange();
}

// The new flag is drawn only when the server has taken it; a failure leaves the old one.
void SetProfileSettings::SetFlag(const std::string& country) {
    log::Info("SetFlag: {}", country);
    const auto onReply = [this, country](const HttpResponseResult&, bool success) {
        if (!success) return;
        CountryImage->SetSprite(FlagOf(country));
        NoteChange();
    };
    Managers::Http().SetCountry(country, {*this, onReply});
}

void SetProfileSettings::PickPhoto() {
    if (!StoredProfile().BanAvatar) Managers::ImagePicker().Pick({*this, &SetProfileSettings::PickImageFinished});
}

void SetProfileSettings::PickImageFinished(const Picture& picture) {
    if (picture.IsEmpty()) return;
    // The sprite is made now and captured by value, because the picture is a reference that may be
    // gone when the reply comes.
    const auto onReply = [this, sprite = Sprite(picture)](const HttpResponseResult& result, bool success) {
        log::Info("ProfileSettings PickImageFinished Success: {}", Flag(success));
        if (success) {
            Portrait.ClearPicture();
            Portrait.Avatar->Normalize(sprite);
            return NoteChange();
        }
        log::Info("ProfileSettings PickImageFinished Error.Code: {}", result.Error.Code);
        if (result.Error.Code != error_code::kPictureRefused) return;
        log::Info("BAD BAD BAD Avatar");
        ui::Toast("Settings/PictureRefused");
    };
    Managers::Http().SetAvatar(picture.EncodePng(), {*this, onReply});
}

// Sends an address where PickImageFinished sends PNG bytes. A refusal loads the stored picture
// again; other failures leave the portrait alone.
void SetProfileSettings::UpdateAvatar(const std::string& address) {
    const auto onReply = [this, address](const HttpResponseResult& result, bool success) {
        if (success) {
            Portrait.LoadPicture(address);
            NoteChange();
        } else if (result.Error.Code == error_code::kPictureRefused) {
            ShowStoredPicture();
        }
    };
    Managers::Http().SetAvatar(HttpWrapper::AvatarUri{address}, {*this, onReply});
}

void SetProfileSettings::OnFacebookProfile(const FacebookSdk::GraphResult& result) {
    if (!result.Error.empty()) return log::Error("Facebook error: {}", result.Error);
    UpdateAvatar(HandleFacebook::MyDeserializePictureURL(result.Reply));
}

void SetProfileSettings::OnAppend(const HttpResponseResult& result) {
    log::Info("SetProfileSettings. OnAppend result: {}", Flag(result.Success));
    // Lifted before the result is tested, or a failed link would leave the screen covered.
    if (RaycastBlock) RaycastBlock->SetActive(false);
    if (!result.Success) return;
    ShowLoginButtons(false);
    NoteChange();
}

void SetProfileSettings::UpdateLanguageValue() {
    LanguageDropdown->SetValue(static_cast<int>(Managers::Preferences().CurrentLanguage()));
}

void SetProfileSettings::ChangeLanguage(int language) {
    Managers::Preferences().SetCurrentLanguage(TLanguage{language});
}

void SendLocalization::Start() {
    Localization::Current().LanguageChanged.Subscribe(*this, &SendLocalization::UpdateLanguage);
    Managers::Auth().PassedAuthorization.Subscribe(*this, &SendLocalization::Auth_PassedAuthorization);
    // The sign-in that led to this scene has passed already.
    UpdateLanguage();
}

void SendLocalization::UpdateLanguage() {
    // Before sign-in nothing goes out; Auth_PassedAuthorization sends the language later.
    if (Managers::Auth().IsAuthorized()) SendLocale();
}

void SendLocalization::Auth_PassedAuthorization(const HttpResponseResult& result) {
    if (result.Success) SendLocale();
}

void SendLocalization::SendLocale() {
    const TLanguage language = Managers::Preferences().CurrentLanguage();
    if (language == Managers::Preferences().LastSendedLanguage()) return;
    // A language other than Georgian and English goes out as "ru".
    const char* code = language == TLanguage::Georgian ? "ka" : language == TLanguage::English ? "en" : "ru";
    // Records the language that was sent, even if the player has switched since. After a failure
    // the old record stays, so the next language or sign-in event tries again.
    const auto onReply = [language](const HttpResponseResult& result) {
        if (result.Success) Managers::Preferences().SetLastSendedLanguage(language);
    };
    Managers::Http().UpdateLocale(code, {*this, onReply});
}

}  // namespace tavik
