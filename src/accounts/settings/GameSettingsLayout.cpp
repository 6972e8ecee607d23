/*
 * Builds the page of game settings and the popup for gifts out of the ui kit's rows. Each group of
 * rows has a logic component: a builder adds it, wires clicks and slider changes to its methods,
 * and stores the toggles, sliders and content nodes in its references. Those methods later move
 * the toggles and swap the content for the gifts warning. The references must be filled before
 * OnEnable or a click method runs, as some of them are used without a test for empty.
 */
#include "accounts/ProfileScreens.h"
#include "accounts/settings/DeviceSettings.h"
#include "accounts/settings/PermissionSettings.h"
#include "core/ui/Kit.h"
#include "core/ui/controls/SimpleIOSToggle.h"

namespace tavik {

namespace {

constexpr float kRowHeight = 72;

// The click is wired to the view's button, while the toggle goes back to the caller to store. A
// press therefore runs the handler, and the logic moves the toggle: the permission switches do so
// only after a change has gone through.
template <class Logic, class Handler>
SimpleIOSToggle& AddSwitch(Node& row, const Words& words, Logic& logic, Handler handler) {
    const SimpleToggleView view = BuildSimpleToggle(row, ui::NameFor(words, "Switch") + "Switch");
    view.Button.OnClick(logic, handler);
    return view.Toggle;
}

Node& Row(Node& parent, const Words& words, std::string_view icon) {
    return ui::Sized(ui::SettingRow(parent, words, icon), {0, kRowHeight});
}

template <class Logic, class Handler>
SimpleIOSToggle& SwitchRow(Node& parent, const Words& words, std::string_view icon, Logic& logic, Handler handler) {
    return AddSwitch(Row(parent, words, icon), words, logic, handler);
}

Node& Section(Node& column, const Words& title) {
    Node& section = ui::Column(column, {.Gap = theme::kSmallGap});
    ui::Caption(ui::Row(section, {.Padding = {theme::kSmallGap, 0}}), title,
                {.Color = theme::kGold, .Weight = FontWeight::Medium});
    return section;
}

// The slider comes back with nothing subscribed; the caller connects Changed to the volume it
// stands for.
Slider& VolumeRow(Node& parent, std::string name) {
    Node& row = ui::Sized(ui::ListRow(parent, {.Padding = {20, 0}}), {0, kRowHeight});
    ui::Icon(row, "volume_down", 28, theme::kMuted);
    Slider& slider = ui::Grow(ui::SliderBar(row, std::move(name)));
    ui::Icon(row, "volume_up", 28, theme::kMuted);
    return slider;
}

void BuildSound(Node& column) {
    Node& section = Section(column, "Settings/Sound");
    auto& audio = section.Add<AudioSetSettings>();
    audio.MusicToggle = SwitchRow(section, "Settings/Music", "music_note", audio, &AudioSetSettings::SwitchMusic);
    audio.MusicSlider = VolumeRow(section, "MusicVolume");
    audio.MusicSlider->Changed.Subscribe(audio, &AudioSetSettings::SetMusicVolume);
    audio.SoundToggle = SwitchRow(section, "Settings/Sounds", "graphic_eq", audio, &AudioSetSettings::SwitchSound);
    audio.SoundSlider = VolumeRow(section, "SoundsVolume");
    audio.SoundSlider->Changed.Subscribe(audio, &AudioSetSettings::SetSoundVolume);
    auto& haptic = section.Add<HapticSetSettings>();
    haptic.Toggle =
        SwitchRow(section, "Settings/Vibration", "vibration", haptic, &HapticSetSettings::ClickSwitchHaptic);
}

void BuildHand(Node& column) {
    Node& section = Section(column, "Settings/Hand");
    auto& sorting = section.Add<CardsSortingsSettings>();
    Button& order = ui::QuietButton(Row(section, "Settings/Sorting", "sort"), "Common/Enum/HandSort/BySuit");
    sorting.SortingValue =
        ui::Named("Sorting", order).OnClick(sorting, &CardsSortingsSettings::ClickSwitchSorting).Caption;
    sorting.GroupsToggle =
        SwitchRow(section, "Settings/Groups", "view_week", sorting, &CardsSortingsSettings::ClickSwitchGroups);
}

// Takes the base class, so the page's chat logic and the popup's own logic can share one row and
// its warning.
void AddGiftsSwitch(Node& parent, GiftsPermissionSettings& logic) {
    logic.VirtualGiftsToggle = SwitchRow(parent, "Settings/Gifts", "card_giftcard", logic,
                                         &GiftsPermissionSettings::ClickSwitchAllowVirtualGifts);
}

Node& BuildGiftsWarning(Node& parent, GiftsPermissionSettings& logic) {
    // Starts hidden, and is shown in place of MainContent by ShowWarning.
    Node& warning = ui::Hidden(ui::Column(parent, {.Gap = 20, .Along = Align::Center, .Across = Align::Center}))
                        .SetName("GiftsWarning");
    ui::Emblem(warning, "card_giftcard");
    ui::Sized(ui::Paragraph(warning, "Settings/GiftsWarning"), {540, 0});
    Node& actions = ui::Sized(ui::Row(warning, {.Even = true}), {540, 0});
    // Cancel sends nothing and only brings the switch back. Turning off goes through SetValue,
    // which leaves the warning up until the change has gone through.
    ui::QuietButton(actions, "Common/Cancel").OnClick(logic, &GiftsPermissionSettings::ShowMainContent);
    ui::DangerButton(actions, "Settings/TurnOff").OnClick(logic, &GiftsPermissionSettings::ClickDisableVirtualGifts);
    logic.WarningContent = warning;
    return warning;
}

}  // namespace

Node& BuildGameSettings(Node& parent) {
    Node& root = ui::Grow(ui::Column(parent)).SetName("GameSettings");
    // The logic sits on the root, above the scroll that it hides for the warning; on the scroll it
    // would go inactive along with its own content.
    auto& chat = root.Add<GameChatSetSettings>();
    ScrollView& scroll = ui::Grow(ui::ScrollColumn(root));
    chat.MainContent = scroll.Owner();
    Node& columns = ui::Row(scroll.Content(), {.Gap = theme::kPadding, .Across = Align::Start, .Even = true});
    BuildSound(ui::Column(columns));
    Node& right = ui::Column(columns);
    BuildHand(right);

    Node& section = Section(right, "Settings/Company");
    chat.GameChatToggle =
        SwitchRow(section, "Settings/Chat", "chat", chat, &GameChatSetSettings::ClickSwitchAllowGameChat);
    AddGiftsSwitch(section, chat);
    auto& notifications = section.Add<NotificationsSetSettings>();
    notifications.Toggle = SwitchRow(section, "Settings/Notifications", "notifications", notifications,
                                     &NotificationsSetSettings::ClickSwitchAllowNotifications);
    // A sibling of the scroll that grows the same way, so it fills the space when the scroll is
    // hidden.
    ui::Grow(BuildGiftsWarning(root, chat));
    return root;
}

void BuildGiftsSettingsPopup(Node& canvas) {
    const auto dialog = ui::Dialog(canvas, PopupType::GiftsSettings, "Popup/Profile/Gifts").Closable();
    auto& logic = dialog.Add<VirtualGiftsSettings>();
    logic.MainContent = ui::Column(dialog.Body);
    ui::Paragraph(*logic.MainContent, "Settings/GiftsText");
    AddGiftsSwitch(*logic.MainContent, logic);
    BuildGiftsWarning(dialog.Body, logic);
    dialog.Actions.SetActive(false);
    // Show returns to the switch and rereads the stored value, so a popup closed on its warning
    // does not open on it again.
    dialog.Popup.OnShow.Subscribe(logic, &VirtualGiftsSettings::Show);
}

}  // namespace tavik
