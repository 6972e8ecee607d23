/*
 * Attaches the custom rooms to a main menu whose nodes already exist: two option cards in its
 * rooms tab, then the join list, the creation form and the waiting screen. The menu's animator is
 * handed to each of these. The two popups are only registered here, and each is built by a
 * callback at its first show.
 */
#include "lobby/rooms/Rooms.h"

#include "core/ui/Kit.h"
#include "core/ui/popups/PopupController.h"
#include "core/ui/popups/PopupShow.h"
#include "lobby/menu/MainMenu.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/rooms/RoomErrorPopup.h"
#include "lobby/rooms/RoomJoin.h"
#include "lobby/rooms/RoomMenu.h"
#include "lobby/rooms/RoomPass.h"
#include "lobby/rooms/RoomPrepare.h"
#include "lobby/rooms/RoomView.h"
#include "lobby/selection/SelectGameLayout.h"

namespace tavik {
namespace {

void BuildRoomMenu(Node& tab, MenuAnimator& menu) {
    auto& logic = tab.Add<RoomMenu>();
    logic.MenuAnimator = menu;

    Node& find = BuildOptionCard(tab, "search", "Rooms/FindRoom", "Rooms/FindRoom/Note");
    ui::GoldButton(find, "Rooms/Browse").OnClick(logic, &RoomMenu::JoinRoom);

    Node& own = BuildOptionCard(tab, "group_add", "Rooms/OwnRoom", "Rooms/OwnRoom/Note");
    // Two buttons carry the same words: this one calls CreateRoom, the locked one below only opens
    // the NoProfile popup. RoomMenu gets the nodes of both.
    logic.ButtonPrepareRoom = ui::GoldButton(own, "Rooms/Create").OnClick(logic, &RoomMenu::CreateRoom).Owner();
    logic.FakeButtonPrepareRoom = ui::Named("CreateLocked", ui::QuietButton(own, "Rooms/Create", "lock"))
                                      .OnClick(tab.Add<PopupShow>(PopupType::NoProfile), &PopupShow::Show)
                                      .Owner();
}

}  // namespace

void BuildRooms(Node& scene, const MainMenu& menu) {
    BuildRoomMenu(menu.RoomsTab, menu.Animator);
    BuildRoomJoin(menu.Animator, menu.LoadingScreenWithoutLoading);
    BuildRoomPrepare(menu.Animator);
    menu.Animator.RoomsWaiting = BuildRoomView(scene, menu.Animator).Owner();
    // The callbacks run long after this function returns, so they hold their own Ref instead of
    // the caller's menu, and test it before building into the node.
    const Ref<Node> popups = menu.Popups;
    Popups().AddOnFirstShow({PopupType::NewRoomPass}, [popups] {
        if (popups) BuildRoomPass(*popups);
    });
    Popups().AddOnFirstShow({PopupType::RoomJoinError}, [popups] {
        if (popups) BuildRoomErrorPopup(*popups);
    });
}

}  // namespace tavik
