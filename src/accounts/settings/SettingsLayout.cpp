/*
 * Builds the settings popup with its profile and game tabs, and the popup that confirms deleting
 * the profile. BuildSettingsPopup creates the sheet and one SetProfileSettings, and the builders
 * of the profile tab fill that object's references and connect the controls to its methods. The
 * busy cover must be made before the profile page, since the link buttons take it as they are
 * built. Changing tabs only switches the two pages on and off.
 */
#include "accounts/ProfileScreens.h"
#include "accounts/countries/PickFlag.h"
#include "accounts/profile/ProfileKit.h"
#include "accounts/profile/UserProfileMenu.h"
#include "accounts/settings/SetProfileSettings.h"
#include "accounts/signin/platforms/PlatformButtons.h"
#include "core/Managers.h"
#include "core/preferences/TLanguage.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/controls/GameDropdown.h"
#include "core/ui/popups/PopupShow.h"
#include "store/PurchaseItem.h"

namespace tavik {

namespace {

constexpr Vec2 kSheetSize{1120, 640};
constexpr float kRowHeight = 76;

void BuildIdentity(Node& parent, SetProfileSettings& logic) {
    Node& column =
        ui::Sized(ui::Column(parent, {.Gap = 10, .Along = Align::Center, .Across = Align::Center}), {320, 0});
    logic.Portrait = BuildPortrait(column, 260);
    logic.UsernameLabel = ui::Title(column, {}, {.Name = "Username", .Centered = true, .OneLine = true});
    logic.UserIdLabel = ui::Caption(column, {}, {.Name = "UserId"});
    logic.PickAvatarButton =
        ui::QuietButton(ui::Row(column, {.Padding = {0, theme::kSmallGap}}), "Settings/Photo", "photo_camera")
            .OnClick(logic, &SetProfileSettings::PickPhoto);
}

void BuildNameEditor(Node& parent, SetProfileSettings& logic) {
    // Makes the row for a free change and the row for a paid one alike, so one can stand in for
    // the other; ShowNameEditor shows at most one of them.
    const auto opener = [&]() -> Node& {
        return ui::Sized(ui::SettingRow(parent, "Settings/Name", "person"), {0, kRowHeight});
    };
    logic.FirstUsernameButton = opener();
    ui::QuietButton(*logic.FirstUsernameButton, "Settings/ChangeName", "edit")
        .OnClick(logic, &SetProfileSettings::ShowChangeUsername);
    logic.UsernameButton = opener();
    ui::Caption(*logic.UsernameButton, "Settings/NewName");
    // No handler of the logic is attached: the purchase comes back through OnProductPurchased,
    // where this same product id is checked before the editor opens.
    ui::Named("BuyName", BuildPriceButton(*logic.UsernameButton, "change_username", false));

    Node& editor = ui::Column(parent, {.Gap = 6, .Padding = {theme::kGap, 10}}).SetName("NameEditor");
    ui::Background(editor);
    logic.ChangeUsername = editor;
    Node& row = ui::Row(editor, {.Gap = theme::kSmallGap});
    logic.UsernameInput = ui::Grow(ui::Field(row, "NameField", "Settings/Name"));
    logic.UsernameInput->Changed.Subscribe(logic, &SetProfileSettings::OnChangedUserName);
    // The event tells of focus gained as well as lost, hence the test; only leaving the field
    // applies the name rule once more.
    logic.UsernameInput->FocusChanged.Subscribe(logic, [&logic](bool isFocused) {
        if (!isFocused) logic.OnEndEditingUserName();
    });
    logic.UsernameInput->Submitted.Subscribe(logic, &SetProfileSettings::SetUsername);
    logic.UsernameOkButton = ui::GoldButton(row, "Common/Save").OnClick(logic, &SetProfileSettings::SetUsername);
    logic.UsernameCancelButton =
        ui::IconButton(row, "Cancel", "close").OnClick(logic, &SetProfileSettings::CancelUsernameEditing);
    // The owning nodes are kept rather than the labels, because ShowNameRefused switches whole
    // nodes to swap one hint for the other.
    logic.HintOnce = ui::Caption(editor, "Settings/NameHint").Owner();
    logic.HintPfofane = ui::Caption(editor, "Settings/NameRefused", {.Color = theme::kDanger}).Owner();
}

void BuildChoices(Node& parent, SetProfileSettings& logic) {
    Node& country = ui::Sized(ui::SettingRow(parent, "Settings/Country", "flag"), {0, kRowHeight}).SetName("Country");
    logic.CountryImage = ui::Art(country, {}, {56, 42});
    ui::Icon(country, "chevron_right", 28, theme::kMuted);
    // PickFlag is looked up at the press. The choice does not return here but through
    // OnCountryCodeChanged, to which the logic subscribes in OnEnable.
    ui::Pressable(country).OnClick(logic, [&logic] { logic.PickFlag->Show(); });

    // The values must be numbers of TLanguage, as ChangeLanguage casts the chosen one straight
    // back to it.
    const std::vector languages = {static_cast<int>(TLanguage::English), static_cast<int>(TLanguage::Russian),
                                   static_cast<int>(TLanguage::Georgian)};
    Node& language = ui::Sized(ui::SettingRow(parent, "Settings/Language", "language"), {0, kRowHeight});
    logic.LanguageDropdown =
        BuildDropdown(language, "Language", GameDropdown::PickType::languge, languages, 200).Dropdown;
    logic.LanguageDropdown->OnValueChanged.Subscribe(logic, &SetProfileSettings::ChangeLanguage);
}

void BuildAccount(Node& parent, SetProfileSettings& logic) {
    Node& links = ui::Column(parent, {.Gap = theme::kSmallGap, .Padding = {0, theme::kSmallGap}}).SetName("Links");
    ui::Caption(links, "Settings/LinkText");
    Node& grid = ui::Grid(links, {.Columns = 3, .Gap = theme::kSmallGap});
    // Each button is given the cover, so RaycastBlock must be set by now; OnAppend lifts the cover
    // when the reply arrives.
    for (const AuthType platform : kOfferedPlatforms) BuildLinkButton(grid, platform, *logic.RaycastBlock);
    // This one column serves as AndroidButtons; iOSButtons stays empty, which ShowLoginButtons
    // allows for.
    logic.AndroidButtons = links;

    Node& row = ui::Row(parent);
    // The sign-in scene signs out as it opens.
    logic.LogoutButton = ui::QuietButton(row, "Settings/SignOut", "logout")
                             .OnClick(logic, [] { Managers::Scenes().LoadScene(scenes::kAuthorization); })
                             .Owner();
    ui::Spacer(row);
    // The press only opens the popup; the profile is not deleted until the popup's own button is
    // pressed.
    Button& remove = ui::TextButton(row, "Settings/DeleteProfile")
                         .OnClick(row.Add<PopupShow>(PopupType::DeleteProfile), &PopupShow::Show);
    remove.Caption->SetColor(theme::kDanger);
}

Node& BuildProfileSettings(Node& parent, SetProfileSettings& logic) {
    Node& row = ui::Grow(ui::Row(parent, {.Gap = theme::kPadding, .Across = Align::Fill})).SetName("ProfileSettings");
    BuildIdentity(row, logic);
    Node& column = ui::Grow(ui::ScrollColumn(row, {.Gap = theme::kSmallGap})).Content();
    BuildNameEditor(column, logic);
    BuildChoices(column, logic);
    BuildAccount(column, logic);
    return row;
}

void BuildDeleteProfilePopup(Node& canvas) {
    const auto dialog = ui::Dialog(canvas, PopupType::DeleteProfile, "Popup/DeleteProfile/Title");
    auto& logic = dialog.Add<DeleteProfilePopup>();
    ui::Paragraph(dialog.Body, "Popup/DeleteProfile/Warning");
    ui::QuietButton(dialog.Actions, "Common/Cancel").OnClick(dialog.Popup, &Popup::Hide);
    ui::DangerButton(dialog.Actions, "Common/Delete").OnClick(logic, &DeleteProfilePopup::DeleteProfile);
}

}  // namespace

void BuildSettingsPopup(Node& canvas) {
    const Sheet sheet = BuildSheet(canvas, "Settings", kSheetSize, theme::kPanel);
    Popup& popup = sheet.AddPopup(PopupType::Settings);
    // On the card and not on the profile page, so switching to the game tab does not disable it,
    // which would end its subscriptions and refresh the profile early.
    auto& logic = sheet.Card.Add<SetProfileSettings>();
    logic.PickFlag = BuildPickFlag(sheet.Root);
    logic.RaycastBlock = ui::BusyCover(sheet.Root);
    // The picker is built on the sheet's root, not inside the profile page, and is told to hide
    // whenever the popup does.
    popup.OnHide.Subscribe(*logic.PickFlag, &PickFlag::Hide);

    Node& column =
        ui::Stretched(ui::Column(sheet.Card, {.Padding = {theme::kMargin, 12, theme::kMargin, theme::kPadding}}));
    Node& header = ui::Row(column, {.Padding = {0, 0, 56, 0}});
    ui::Grow(ui::Title(header, "Settings/Title", {.OneLine = true}));
    ToggleGroup& tabs = ui::Sized(ui::Tabs(header, {"Settings/ProfileTab", "Settings/GameTab"}), {440, 0});
    Node& profile = BuildProfileSettings(column, logic);
    Node& game = ui::Hidden(BuildGameSettings(column));
    // The captured references are to nodes of the tree, not to locals, so they stay good after
    // this function returns, for as long as those nodes live.
    tabs.Changed.Subscribe(logic, [&profile, &game](int tab) {
        profile.SetActive(tab == 0);
        game.SetActive(tab == 1);
    });
    sheet.AddCloseButton().OnClick(popup, &Popup::Hide);
    BuildDeleteProfilePopup(canvas);
}

}  // namespace tavik
