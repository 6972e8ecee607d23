/*
 * Builds the page that lists the rooms one can join, and hands its parts to the components that
 * run it. BuildRoomJoin puts the RoomJoin logic on the menu's room node, then makes the header and
 * the scrolling list. The list gets BuildCell to make a row and RoomJoinPanel::FillCell to fill
 * it, so texts left empty here wait for a row's data. The builders keep no state: they store
 * references in the view's fields, which must be set before the view is given data.
 */
#include "core/ui/Kit.h"
#include "lobby/loading/LoadingScreens.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/rooms/RoomJoin.h"

namespace tavik {
namespace {

constexpr float kPortraitSize = 112;
constexpr float kFreeSeatSize = 80;
constexpr float kBetWidth = 150;
constexpr float kMarkSize = 40;

UserItemAvatarView& BuildPlayer(Node& row) {
    auto& view = row.AddChild().SetSize({kPortraitSize, kPortraitSize}).Add<UserItemAvatarView>();
    view.EmptyState = view.Owner().AddChild("FreeSeat").SetSize({kFreeSeatSize, kFreeSeatSize});
    ui::Background(*view.EmptyState, theme::kInk.WithAlpha(0.6f), kRound).SetBorder(2, theme::kHairline);
    ui::Icon(*view.EmptyState, "event_seat", theme::kIconSize, theme::kControl);
    view.FullState = LeaguePortrait::Build(view.Owner(), kPortraitSize);
    return view;
}

void BuildTerms(Node& row, RoomJoinItemView& view) {
    view.InfoContent = ui::Grow(ui::Row(row)).SetName("Info");
    Node& lines = ui::Grow(ui::Column(*view.InfoContent, {.Gap = 6}));
    view.NameLabel = ui::Title(lines, {}, {.Name = "Name", .OneLine = true});
    view.Description = ui::Text(lines, {}, {.Name = "Description", .Color = theme::kMuted, .OneLine = true});
    view.BidLabel =
        ui::Named("Bet", ui::Sized(ui::Chips(*view.InfoContent, {}, theme::kTitleSize), {kBetWidth, 0})).Amount;

    // Grows into the same stretch of the row as the terms. The view has to show one and hide the
    // other, or they would share the width.
    view.InGameContent = ui::Grow(ui::Column(row, {.Gap = 6})).SetName("InGame");
    ui::Title(*view.InGameContent, "Rooms/Join/InGame", {.Color = theme::kGold, .OneLine = true});
    ui::Text(*view.InGameContent, "Rooms/Join/InGame/Note", {.Color = theme::kMuted, .OneLine = true});
}

RoomJoinItemView& BuildCell(Node& parent) {
    Node& row = ui::Row(parent, {.Gap = theme::kPadding, .Padding = {theme::kPadding, 0}});
    ui::Background(row, theme::kPanel, theme::kPanelRadius);
    auto& view = row.Add<RoomJoinItemView>();

    // With no gap, four portraits of 112 make one strip 448 wide.
    Node& players = ui::Row(row, {.Gap = 0});
    for (Ref<UserItemAvatarView>& player : view.Players) player = BuildPlayer(players);
    BuildTerms(row, view);

    // Arrow and lock fill the same square of 40, so they would overlap if both were showing.
    Node& mark = row.AddChild().SetSize({kMarkSize, kMarkSize});
    view.ArrowIcon = ui::Icon(mark, "chevron_right", kMarkSize, theme::kMuted).Owner();
    view.LockIcon = ui::Named("Lock", ui::Icon(mark, "lock", kMarkSize, theme::kGold)).Owner();

    // Stretched over the row and added after its content, so that it dims all of it.
    view.InactiveBlackout = row.AddChild("Inactive").Stretch();
    ui::Background(*view.InactiveBlackout, theme::kInk.WithAlpha(0.4f), theme::kPanelRadius);
    view.Button = ui::Pressable(row, theme::kPanelRadius).OnClick(view, &RoomJoinItemView::Join);
    return view;
}

}  // namespace

RoomJoin& BuildRoomJoin(MenuAnimator& menu, LoadingScreenLogic& loading) {
    auto& logic = menu.RoomsList->Add<RoomJoin>();
    logic.MenuAnimator = menu;
    logic.LoadingScreenWithoutLoading = loading;

    const ui::PageView page = ui::Page(*menu.RoomsList, {}, "SelectGame/Rooms");
    page.Header.Back.OnClick(menu, &MenuAnimator::RoomListToSelectGame);
    logic.Spinner = ui::Hidden(ui::Spinner(page.Header.Root, 36));
    ui::RoundButton(page.Header.Root, "Refresh", "refresh").OnClick(logic, &RoomJoin::Refresh);

    VirtualList& list =
        ui::List(page.Body, {.RowHeight = RoomJoinPanel::kCellHeight, .Gap = 12}, "Rooms/Join/Empty", "meeting_room");
    auto& rows = list.Owner().Add<RoomJoinPanel>();
    rows.Scroller = list.SetCells(BuildCell, rows, &RoomJoinPanel::FillCell);
    logic.JoinPanel = rows;
    logic.EmptyState = list.EmptyLook;
    return logic;
}

}  // namespace tavik
