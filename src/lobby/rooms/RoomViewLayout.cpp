/*
 * Builds the custom room's waiting screen by adding its own parts to the shared waiting layout.
 * RoomView sits on the root, the terms go into the header and the actions into the footer, with
 * references stored in its fields. RoomView fills the texts and switches the button, label and
 * cover once it has a room.
 */
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/ui/Kit.h"
#include "lobby/rooms/RoomView.h"

namespace tavik {
namespace {

constexpr Vec2 kActionSize{380, 68};

void BuildTerms(Node& header, RoomView& logic) {
    logic.DescriptionLabel = ui::Text(header, {}, {.Name = "Description", .OneLine = true});
    Node& plate = ui::Row(header, {.Padding = {theme::kGap, theme::kSmallGap}}).SetName("Bet");
    ui::Background(plate, theme::kGlass, kRound);
    logic.BidLabel = ui::Chips(plate).Amount;
}

void BuildActions(Node& footer, RoomView& logic) {
    ui::Sized(ui::QuietButton(footer, "Rooms/Invite", "link"), kActionSize).OnClick(logic, &RoomView::Invite);
    logic.ReadyButton = ui::Sized(ui::GoldButton(footer, "Rooms/Confirm", "check"), kActionSize)
                            .OnClick(logic, &RoomView::Confirm)
                            .Owner();

    // The same size as the ready button, whose place it takes, so the footer keeps its layout.
    Node& waiting = ui::Sized(ui::Row(footer, {.Padding = {theme::kGap, 0}, .Along = Align::Center}), kActionSize);
    ui::Background(waiting, theme::kGlass);
    ui::Spinner(waiting, 28);
    ui::Text(waiting, "Rooms/WaitingForOthers", {.OneLine = true});
    logic.WaitingLabel = ui::Hidden(waiting);

    if (Managers::Settings().DebugMode) {
        ui::RoundButton(footer, "DebugStart", "fast_forward").OnClick(logic, &RoomView::DebugStart);
    }
}

}  // namespace

RoomView& BuildRoomView(Node& scene, MenuAnimator& menu) {
    const WaitingScreenView view = BuildWaitingScreen(scene, "RoomView", {}, WaitingKind::CustomRoom);
    auto& logic = view.Root.Add<RoomView>();
    view.Wire(logic, menu);
    // Back goes through LeaveRoom, so that the channel is told before the menu moves.
    view.Header.Back.OnClick(logic, &RoomView::LeaveRoom);
    logic.NameLabel = view.Header.Title;
    BuildTerms(view.Header.Root, logic);
    BuildActions(view.Footer, logic);
    // Added last, so that it lies over everything else; RoomView shows it while a game launches.
    logic.BlockUI = ui::InputCover(view.Root).SetName("LaunchCover");
    return logic;
}

}  // namespace tavik
