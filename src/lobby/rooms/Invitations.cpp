/*
 * Watches for room invitations and acts on them according to the scene. CheckInvite() lifts the
 * cover and, if the connection is open, calls ActOnInvite(): the menu's watcher enters the room,
 * while the table's leaves for the menu. A check that comes too early does no harm, since an
 * opened connection, and in the menu a passed authorization, triggers another.
 */
#include "lobby/rooms/Invitations.h"

#include "base/Log.h"
#include "core/LiveTable.h"
#include "core/Managers.h"
#include "core/SignInState.h"
#include "core/device/DeepLinkManager.h"
#include "core/ui/kit/Pieces.h"
#include "core/ui/popups/PopupController.h"
#include "lobby/channels/AutoRoomChannel.h"
#include "lobby/loading/LoadingScreens.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/rooms/RoomView.h"
#include "lobby/waiting/AutoRoomPrepare.h"
#include "net/WsWrapper.h"

namespace tavik {
namespace {

constexpr float kCheckDelay = 1;

template <class Screen>
bool IsLaunching() {
    return Screen::Instance() && Screen::Instance()->IsLaunching();
}

// BlockUI must be set before Start() runs, as the first thing that does is switch it off.
template <class Watcher>
Watcher& BuildWatcher(Node& canvas) {
    Node& root = canvas.AddChild("Invitations").Stretch();
    auto& watcher = root.Add<Watcher>();
    watcher.BlockUI = ui::BusyCover(root).SetName("InvitationCover");
    return watcher;
}

}  // namespace

void InvitationWatcher::Start() {
    CheckInvite();
    Managers::DeepLink().OnInviteReceived.Subscribe(*this, &InvitationWatcher::CheckInviteDelayed);
    Managers::WS().ConnectionOpened.Subscribe(*this, &InvitationWatcher::OnConnectionOpened);
}

void InvitationWatcher::CheckInvite() {
    BlockUI->SetActive(false);
    if (Managers::WS().IsConnectionOpen()) ActOnInvite();
}

void InvitationWatcher::OnConnectionOpened() {
    if (Managers::WS().IsConnectionOpen() && Managers::SignIn().IsAuthorized()) CheckInvite();
}

// Restarts the wait, so links at 0 s and 0.6 s lead to a single check at 1.6 s. The cover stays up
// until a check lifts it.
void InvitationWatcher::CheckInviteDelayed() {
    CancelInvoke(&InvitationWatcher::CheckInvite);
    Invoke(&InvitationWatcher::CheckInvite, kCheckDelay);
    BlockUI->SetActive(true);
}

void MainMenuProcessDeepLink::Start() {
    InvitationWatcher::Start();
    Managers::SignIn().PassedAuthorization.Subscribe(*this, &MainMenuProcessDeepLink::OnUserPassedAuthorization);
}

void MainMenuProcessDeepLink::ActOnInvite() {
    // On the way into a game the invitation stays pending, for the table to find.
    if (!Managers::SignIn().IsAuthorized() || IsLaunching<RoomView>() || IsLaunching<AutoRoomPrepare>() ||
        LoadingOverlay::IsLeavingTheScene()) {
        return;
    }
    if (const auto invitation = Managers::DeepLink().GetInviteData()) ProcessInvite(*invitation);
}

void MainMenuProcessDeepLink::ProcessInvite(const InviteData& invitation) {
    RoomView* screen = RoomView::Instance();
    if (invitation.Error || !screen) return;
    // The test for an empty id keeps a screen without a room from matching an invitation without
    // one.
    if (!screen->RoomId().empty() && screen->RoomId() == invitation.RoomId) return;
    // Has to come before SetRoomId(), which replaces the room the screen holds.
    screen->LeaveRoomSilent();
    // A search that went on unseen would seat the player in a rating game.
    if (AutoRoomChannel* search = AutoRoomChannel::Instance()) search->Leave();
    // A code half keyed in for a room of the list would otherwise stay up, and once complete, send the screen there.
    Popups().HideImmediatelyPopup(PopupType::NewRoomPass);
    // The waiting room joins as it is shown, so it must know its room before the animator switches
    // it on.
    screen->SetRoomId(invitation.RoomName, invitation.Pin, invitation.Bet, invitation.RoomId);
    MenuAnimator->ShowRoomsWaitingImmediately();
}

// Only asks whether an invitation exists and does not read it, leaving it for the menu's watcher.
void GamePlayProcessDeepLink::ProcessInvite() {
    if (!Managers::DeepLink().HasInviteData()) return;
    log::Info("GamePlayProcessDeepLink ProcessInvite");
    if (LiveTable* table = LiveTable::Instance()) table->ExitToMainMenu();
}

MainMenuProcessDeepLink& BuildMenuInvitations(Node& canvas, MenuAnimator& animator) {
    auto& watcher = BuildWatcher<MainMenuProcessDeepLink>(canvas);
    watcher.MenuAnimator = animator;
    return watcher;
}

GamePlayProcessDeepLink& BuildTableInvitations(Node& canvas) {
    return BuildWatcher<GamePlayProcessDeepLink>(canvas);
}

}  // namespace tavik
