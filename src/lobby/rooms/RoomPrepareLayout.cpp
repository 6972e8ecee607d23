/*
 * Lays out the form for a custom room on the menu's creation panel and wires it to RoomPrepare.
 * Rows for name, rules, length, bet and pass code are added in that order, and their controls are
 * stored in the logic's fields for Prepare to read. Choosing a code goes through the pad, and the
 * bet list opens through the logic.
 */
#include "core/ui/Kit.h"
#include "core/ui/controls/GameDropdown.h"
#include "core/ui/popups/PopupShow.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/rooms/RoomPrepare.h"

namespace tavik {
namespace {

using PickType = GameDropdown::PickType;

constexpr float kFormWidth = 760;
constexpr Vec2 kControlSize{340, theme::kControlHeight};

Node& FormRow(Node& form, const std::string& name, std::string_view icon) {
    // The row's name completes its text key: "Bet" gives "Rooms/Form/Bet".
    return ui::SettingRow(form, "Rooms/Form/" + name, icon);
}

DropdownView Picker(Node& form, const std::string& name, std::string_view icon, PickType type,
                    const std::vector<int>& values) {
    return BuildDropdown(FormRow(form, name, icon), name, type, values, kControlSize.x);
}

/// The field only shows the code: a button over it opens the pad.
void BuildPassField(Node& row, RoomPrepare& logic) {
    logic.RoomPassword = ui::Sized(ui::Field(row, "PassCode", "Rooms/Form/NoPassCode"), kControlSize);
    Node& field = logic.RoomPassword->Owner();
    logic.RoomPassRect = field;
    ui::Pressable(field.AddChild("ChoosePass").Stretch()).OnClick(logic, &RoomPrepare::ShowMakePass);
    // Added after the stretched button, so that it lies over it, and hidden until SetPass receives
    // a code.
    Button& clear = ui::Hidden(ui::At(ui::IconButton(field, "ClearPass", "close"), align::Right));
    logic.ClearPassButton = clear.OnClick(logic, &RoomPrepare::ClearPass).Owner();
}

}  // namespace

RoomPrepare& BuildRoomPrepare(MenuAnimator& menu) {
    auto& logic = menu.RoomsCreate->Add<RoomPrepare>();
    logic.MenuAnimator = menu;

    const ui::PageView page = ui::Page(*menu.RoomsCreate, {}, "Rooms/Form/Title");
    page.Header.Back.OnClick(menu, &MenuAnimator::RoomCreateToSelectGame);
    ui::RoundButton(page.Header.Root, "Help", "help_outline")
        .OnClick(page.Root.Add<PopupShow>(PopupType::GameTypes), &PopupShow::Show);

    Node& form = ui::Sized(ui::Panel(ui::Grow(ui::Column(page.Body, {.Along = Align::Center}))), {kFormWidth, 0});
    logic.RoomName = ui::Sized(ui::Field(FormRow(form, "Name", "edit"), "RoomName"), kControlSize);
    // ChosenName cuts to the same length, as a user name standing in for an empty field does not
    // pass this limit.
    logic.RoomName->CharacterLimit = RoomPrepare::kLongestName;
    logic.RoomNamePlaceholder = logic.RoomName->Placeholder;
    logic.RulesDropdown = Picker(form, "Rules", "gavel", PickType::rules, {1, 2, 3}).Dropdown;
    // Prepare tests for the value 0, the short game, which is listed second here.
    logic.GameTypeDropdown = Picker(form, "Length", "schedule", PickType::gameType, {1, 0}).Dropdown;

    const DropdownView bet = Picker(form, "Bet", "toll", PickType::bet, {50, 100, 200, 500, 1000, 2000, 5000, 10000});
    logic.BidDropdown = bet.Dropdown;
    // Opening goes through the logic, which passes the player's chips to the list.
    bet.Button.OnClick(logic, &RoomPrepare::ShowBidDropdown);

    BuildPassField(FormRow(form, "PassCode", "lock"), logic);
    ui::GoldButton(form, "Rooms/Create", "add").OnClick(logic, &RoomPrepare::Prepare);
    logic.BusyCover = ui::BusyCover(page.Root);
    return logic;
}

}  // namespace tavik
