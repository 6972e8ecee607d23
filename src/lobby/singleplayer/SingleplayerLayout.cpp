/*
 * Builds the set-up panel of a bot game and the dialog that offers the tutorial, and wires their
 * buttons to logic components added to the same nodes. The bot picker also drives the row of faces
 * above it through its change event. The tutorial dialog's logic gets its Show subscription and
 * its buttons here, but its references are not set.
 */
#include "core/ui/Kit.h"
#include "core/ui/controls/GameDropdown.h"
#include "core/ui/popups/PopupShow.h"
#include "lobby/loading/LoadingScreens.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/singleplayer/Singleplayer.h"

namespace tavik {
namespace {

using PickType = GameDropdown::PickType;

constexpr float kFormWidth = 700, kPickerWidth = 300;
/// The faces of the opponents, for each bot level.
constexpr const char* kBots[][3] = {
    {"nino", "luka", "masha"}, {"giorgi", "vera", "timur"}, {"tamar", "boris", "vakhtang"}};

// The bare name goes to the dropdown, while the row takes it behind "Singleplayer/": "Rules"
// becomes "Singleplayer/Rules".
GameDropdown& BuildPicker(Node& form, std::string name, std::string_view icon, PickType type, std::vector<int> values) {
    Node& row = ui::SettingRow(form, "Singleplayer/" + name, icon);
    return BuildDropdown(row, std::move(name), type, values, kPickerWidth).Dropdown;
}

void BuildOpponents(Node& row, GameDropdown& level) {
    for (std::size_t seat = 0; seat < std::size(kBots[0]); ++seat) {
        // The middle one of the three faces is larger, 136 against 112.
        Image& face = ui::Avatar(row, seat == 1 ? 136 : 112, theme::kGold).Picture;
        // The seat is copied, since the loop variable is gone when the event fires. The value
        // picks a row of kBots, so 2 at seat 0 gives "bots/tamar"; a value outside 0 to 2 would
        // read past the table.
        const auto show = [&face, seat](int value) {
            face.SetSprite(Sprite::Art(fmt::format("bots/{}", kBots[value][seat])));
        };
        // Draws the starting level now; the subscription serves later changes.
        show(level.Value);
        level.OnValueChanged.Subscribe(face, show);
    }
}

}  // namespace

SingleplayerPrepare& BuildSingleplayerPrepare(MenuAnimator& menu, LoadingScreenLogic& loading) {
    auto& logic = menu.Singleplayer->Add<SingleplayerPrepare>();
    logic.LoadingScreenWithoutLoading = loading;

    const ui::PageView page = ui::Page(*menu.Singleplayer, {}, "SelectGame/Single");
    page.Header.Back.OnClick(menu, &MenuAnimator::SingleplayerToSelectGame);
    ui::RoundButton(page.Header.Root, "Help", "help_outline")
        .OnClick(page.Root.Add<PopupShow>(PopupType::GameTypes), &PopupShow::Show);

    Node& form = ui::Sized(ui::Panel(ui::Grow(ui::Column(page.Body, {.Along = Align::Center}))), {kFormWidth, 0});
    // The row of faces is created first to stand above the pickers, but is filled only after
    // PickBot exists, as BuildOpponents reads its value.
    Node& faces = ui::Row(form, {.Gap = theme::kPadding, .Padding = {0, theme::kSmallGap}, .Along = Align::Center});
    logic.PickBot = BuildPicker(form, "Opponents", "smart_toy", PickType::bot, {0, 1, 2});
    logic.PickRules = BuildPicker(form, "Rules", "gavel", PickType::rules, {1, 2, 3});
    logic.PickShort = BuildPicker(form, "Length", "schedule", PickType::gameType, {1, 0});
    BuildOpponents(faces, *logic.PickBot);

    Node& actions = ui::Row(form, {.Padding = {0, theme::kSmallGap, 0, 0}, .Even = true});
    ui::QuietButton(actions, "Home/Tutorial", "school").OnClick(logic, &SingleplayerPrepare::StartTutorial);
    logic.ContinueButton =
        ui::QuietButton(actions, "Common/Continue", "history").OnClick(logic, &SingleplayerPrepare::ContinueGame);
    ui::GoldButton(actions, "Singleplayer/Start", "play_arrow").OnClick(logic, &SingleplayerPrepare::StartGame);
    return logic;
}

PopupTutorialNewbie& BuildTutorialOffer(Node& popups) {
    const auto dialog = ui::Dialog(popups, PopupType::TutorialNewbie, "Popup/TutorialNewbie/Title");
    auto& logic = dialog.Add<PopupTutorialNewbie>();
    dialog.Popup.OnShow.Subscribe(logic, &PopupTutorialNewbie::Show);
    ui::Art(dialog.Body, "menu/tutorial", {260, 180});
    ui::Paragraph(dialog.Body, "Popup/TutorialNewbie/Message");
    ui::QuietButton(dialog.Actions, "Popup/TutorialNewbie/Skip").OnClick(logic, &PopupTutorialNewbie::Close);
    ui::GoldButton(dialog.Actions, "Popup/TutorialNewbie/Learn").OnClick(logic, &PopupTutorialNewbie::StartTutorial);
    return logic;
}

}  // namespace tavik
