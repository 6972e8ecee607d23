/*
 * Builds the guest's name and picture fields, which the sign-in scene and the main menu's welcome
 * popup share, and then that popup itself. Each builder stores its widgets in the form it is given
 * and subscribes the form to them, so the form's methods can rely on them afterwards. The popup
 * combines both fields with the current name, the id and a choice of language.
 */
#include "accounts/signin/guest/IosSubSettings.h"
#include "core/preferences/TLanguage.h"
#include "core/ui/Kit.h"
#include "core/ui/controls/GameDropdown.h"
#include "core/ui/pictures/SpriteNormalizer.h"

namespace tavik {

Node& BuildGuestPicture(Node& parent, GuestForm& form, float size) {
    const ui::AvatarView avatar = ui::Avatar(parent, size, theme::kGold);
    // The chosen picture lies over the silhouette.
    Image& chosen = ui::Stretched(ui::Art(avatar.Picture.Owner(), {}, {})).SetFit(Fit::Cover);
    // OnAvatarLoaded puts the picked picture through this reference, so it has to be set before
    // the avatar can be pressed.
    form.AvatarRegistration = SpriteNormalizer::For(chosen);
    ui::Pressable(avatar.Root, kRound).OnClick(form, &GuestForm::LoadAvatar);
    // The badge grows with the avatar: a size of 64 gives 28, and 144 gives 48.
    ui::At(ui::Emblem(avatar.Root, "photo_camera", 12 + size / 4), align::BottomRight, {2, -2});
    return avatar.Root;
}

TextInput& BuildGuestName(Node& parent, GuestForm& form) {
    form.UsernameInput = ui::Field(parent, "Username", "SignIn/YourName");
    form.UsernameInput->Changed.Subscribe(form, &GuestForm::OnChangedUserName);
    form.UsernameInput->Submitted.Subscribe(form, &GuestForm::OnEndEditingUserName);
    return *form.UsernameInput;
}

IosSubSettings& BuildGuestWelcomePopup(Node& canvas) {
    const auto dialog = ui::Dialog(canvas, PopupType::GuestIOSAuth, "Popup/AuthGuest/Title", 700).Closable();
    auto& settings = dialog.Add<IosSubSettings>();
    // The popup is built once but may be shown later, so the dropdown takes the current language
    // at each showing.
    dialog.Popup.OnShow.Subscribe(settings, &IosSubSettings::UpdateLanguageValue);
    ui::Paragraph(dialog.Body, "Popup/AuthGuest/Text");

    Node& row = ui::Row(dialog.Body, {.Gap = theme::kMargin, .Padding = {0, theme::kSmallGap}});
    Node& who = ui::Sized(ui::Column(row, {.Gap = 4, .Across = Align::Center}), {176, 0});
    BuildGuestPicture(who, settings, 144);
    settings.UsernameText = ui::Heading(who, "Popup/AuthGuest/Guest", {.Name = "CurrentName", .OneLine = true});
    settings.UserIdText = ui::Caption(who, {}, {.Name = "UserId", .OneLine = true});

    Node& fields = ui::Grow(ui::Column(row, {.Gap = 12}));
    BuildGuestName(fields, settings);
    settings.ProfaneUsernameHint = ui::Caption(fields, "Popup/AuthGuest/NameHint");
    Node& language = ui::Row(fields);
    ui::Grow(ui::Text(language, "Popup/AuthGuest/Language"));
    // The entries are the integer values of TLanguage, because IosSubSettings casts between the
    // two when it sets the dropdown and when it reports a choice.
    settings.LanguageDropdown =
        BuildDropdown(language, "Languages", GameDropdown::PickType::languge,
                      {int(TLanguage::English), int(TLanguage::Russian), int(TLanguage::Georgian)})
            .Dropdown;
    settings.LanguageDropdown->OnValueChanged.Subscribe(settings, &IosSubSettings::ChangeLanguage);

    ui::GoldButton(dialog.Actions, "Popup/AuthGuest/Confirm").OnClick(settings, &IosSubSettings::Confirm);
    return settings;
}

}  // namespace tavik
