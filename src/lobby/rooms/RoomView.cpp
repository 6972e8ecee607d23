/*
 * Runs the wait in a custom room, from joining its channel to handing over to the game. SetRoomId
 * stores the room while the screen is hidden; OnEnable then joins the channel and subscribes to
 * its events. ShowRoom draws the room from a command and leaves if the player has no seat. Leaving
 * tells the channel and goes back in the menu, while a started game goes to Launch. From then on
 * _lounched blocks LeaveRoom, and nothing in this class resets it.
 */
#include "lobby/rooms/RoomView.h"

#include "base/Log.h"
#include "base/Text.h"
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/catalogue/CurrencyManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/popups/PopupController.h"
#include "lobby/channels/CustomRoomChannel.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/rooms/RoomErrorPopup.h"
#include "lobby/rooms/RoomWords.h"
#include "lobby/waiting/WaitingItem.h"
#include "net/InviteData.h"
#include "platform/device/Device.h"
#include "rules/GameCommandDTO.h"

namespace tavik {
namespace {

constexpr float kHandOverDelay = 0.5f;
constexpr const char* kShareTitle = "Приглашение в игру";

/// The channel belongs to the menu, which the screen outlives during the hand-over.
void Tell(void (CustomRoomChannel::*request)() const) {
    if (const CustomRoomChannel* channel = CustomRoomChannel::Instance()) (channel->*request)();
}

/// After a first sign-in, an invitation is taken before the profile has arrived.
std::string OwnId() {
    UserPreferenceManager& preferences = Managers::Preferences();
    return preferences.HasUserRating() ? preferences.UserRating().Id : preferences.Session().UserId;
}

}  // namespace

void RoomView::OnAdded() {
    // If another instance already holds the place, this one goes together with its parent node.
    if (!BecomeInstance()) Owner().Parent()->Destroy();
}

void RoomView::SetRoomId(std::string roomName, std::optional<std::string> passCode, int chipsBet, std::string roomId) {
    _uid = OwnId();
    // Until a command names the owner, the player counts as a guest, so leaving early does not ask
    // to close the room.
    _isMasterView = false;
    _roomId = std::move(roomId);
    _roomname = std::move(roomName);
    _passcode = std::move(passCode);
    _chipsBet = chipsBet;
    _mainPosition = -1;
    UpdateButtons();
    // Until the room answers, the last one's players and pass code would still be showing.
    DescriptionLabel->SetText("");
    for (const Ref<WaitingItem>& seat : Seats) seat->SetEmptyState();
    log::Info("RoomView.SetRoomId {}, uid: {}, chipsBet: {}, roomname: {}", _roomId, _uid, _chipsBet, _roomname);
}

void RoomView::OnEnable() {
    log::Info("RoomView.OnEnable no room id: {}, no pass code: {}", _roomId.empty(), !_passcode);
    CustomRoomChannel* channel = CustomRoomChannel::Instance();
    // An empty pass code belongs to a room without one and may go on. A missing code sends the
    // player back, as does a missing room id or channel.
    if (_roomId.empty() || !_passcode || !channel) return GoBack();
    Managers::Currency().JoinRoom();
    UpdateButtons();
    channel->Join(_roomId, _passcode);
    Subscribe();
}

void RoomView::OnApplicationPause(bool paused) {
    // On return from the background the room's state is asked for anew, as long as the screen is
    // showing.
    if (!paused && IsActiveAndEnabled()) GetUpdateRoom();
}

void RoomView::Confirm() {
    Tell(&CustomRoomChannel::Confirm);
}

void RoomView::DebugStart() {
    Tell(&CustomRoomChannel::DebugStartRoom);
}

void RoomView::GetUpdateRoom() {
    Tell(&CustomRoomChannel::UpdateRoom);
}

void RoomView::Invite() {
    const InviteData invitation(_roomname, _passcode.value_or(""), _chipsBet, _roomId, _uid);
    // Without a link there is nothing to share, and the press has no effect.
    if (const auto link = invitation.DeepLink(Managers::Settings().InviteLinkBase)) {
        App().Get<Device>().Share(kShareTitle, *link);
    }
}

void RoomView::LeaveRoom() {
    log::Info("RoomView.LeaveRoom");
    // The room has become a game, and going back would hide the screen that is loading it.
    if (_lounched) return;
    LeaveChannel();
    GoBack();
    // With the id and the code cleared, a later OnEnable turns back unless SetRoomId has supplied
    // a room.
    _roomId.clear();
    _passcode.reset();
}

void RoomView::LeaveRoomSilent() {
    // Unlike LeaveRoom, this keeps the old id and code, for SetRoomId to overwrite.
    if (_roomId.empty()) return;
    LeaveChannel();
    Unsubscribe();
    SetActive(false);
}

void RoomView::LeaveChannel() {
    CustomRoomChannel* channel = CustomRoomChannel::Instance();
    if (!channel) return;
    _isMasterView ? channel->CloseRoom() : channel->Leave();
    channel->Terminame();
}

void RoomView::GoBack() {
    // Unsubscribing first keeps late events from calling LeaveRoom again while the menu moves.
    Unsubscribe();
    MenuAnimator->RoomsWaitingToLeft();
    Managers::Currency().LeaveRoom();
}

void RoomView::Subscribe() {
    auto& events = CustomRoomChannel::Events();
    events.UpdateRoomReceived.Subscribe(*this, &RoomView::OnUpdateState);
    events.PlayerJoined.Subscribe(*this, &RoomView::OnPlayerJoined);
    events.UpdateState.Subscribe(*this, &RoomView::OnUpdateState);
    events.PlayerKick.Subscribe(*this, &RoomView::OnPlayerKick);
    events.GameStart.Subscribe(*this, &RoomView::OnGameStart);
    events.GameStop.Subscribe(*this, &RoomView::OnGameStop);
    events.Error.Subscribe(*this, &RoomView::OnError);
    events.JoinResult.Subscribe(*this, &RoomView::OnJoinResult);
}

void RoomView::Unsubscribe() {
    CustomRoomChannel::Events().Unsubscribe(*this);
}

void RoomView::OnPlayerJoined(const GameCommandDTO& command) {
    log::Info("RoomView.OnPlayerJoined");
    Follow(command);
}

void RoomView::OnUpdateState(const GameCommandDTO& command) {
    log::Info("RoomView.OnUpdateState");
    Follow(command);
}

void RoomView::OnPlayerKick(const GameCommandDTO& command) {
    log::Info("RoomView.OnPlayerKick ActionPlayer: {}, _mainPosition: {}", command.ActionPlayer, _mainPosition);
    // Compared before the seats are redrawn, while _mainPosition still holds the position from the
    // last command.
    if (command.ActionPlayer == _mainPosition) return LeaveRoom();
    ShowRoom(command);
}

void RoomView::OnGameStart(const GameCommandDTO& command) {
    log::Info("RoomView.OnGameStart");
    // Launches whatever GameState says, unlike Follow; should both try, Launch ignores the second.
    if (ShowRoom(command)) Launch(command.CreatedGameId);
}

void RoomView::OnGameStop() {
    log::Info("RoomView.OnGameStop");
    LeaveRoom();
}

void RoomView::OnError() {
    log::Info("RoomView.Error");
    LeaveRoom();
}

void RoomView::OnJoinResult(const JoinResultDTO& result) {
    log::Info("JoinResult: {} Code: {}, Reason: {}", result.Success, result.Code, result.Reason);
    if (result.Success) return;
    LeaveRoom();
    // Opening the popup only to close it at once would still play its sound.
    if (RoomErrorPopup::HasWordsFor(result.Code)) {
        Popups().ShowPopup(PopupType::RoomJoinError, RoomErrorArgs{.Code = result.Code});
    }
}

void RoomView::Follow(const GameCommandDTO& command) {
    _roomname = command.RoomName;
    _chipsBet = command.ChipsBet;
    // A player may arrive when the game has already begun, so any state after PrepareGame launches
    // it.
    if (ShowRoom(command) && command.GameState > GameState::PrepareGame) Launch(command.CreatedGameId);
}

bool RoomView::ShowRoom(const GameCommandDTO& command) {
    // The owner must be known before the seats are drawn, since the owner's view of them differs.
    // UpdateButtons puts the ready button back, and UpdateUserList then swaps it for the label if
    // the player has confirmed. The other way round, a confirmed player would see the button
    // again.
    _isMasterView = command.RoomOwner == _uid;
    UpdateButtons();
    UpdateDescription(command);
    if (UpdateUserList(command)) return true;
    log::Info("RoomView Main Player Not Found");
    LeaveRoom();
    return false;
}

void RoomView::UpdateButtons() {
    BlockUI->SetActive(_lounched);
    NameLabel->SetText(fmt::format("«{}»", RoomNameText(_roomname)));
    BidLabel->SetText(std::to_string(_chipsBet));
    ReadyButton->SetActive(true);
    WaitingLabel->SetActive(false);
}

void RoomView::UpdateDescription(const GameCommandDTO& command) {
    std::string text = RoomRulesText(command.GameRules, command.Short);
    // The code "1234" ends the text with a comma, the translated word and 1234; a blank code adds
    // nothing.
    if (_passcode && !IsBlank(*_passcode)) {
        text += fmt::format(", {} {}", Translate("Rooms/Join/Game/Password"), *_passcode);
    }
    DescriptionLabel->SetText(text);
}

bool RoomView::UpdateUserList(const GameCommandDTO& command) {
    bool isSeated = false;
    for (std::size_t i = 0; i < Seats.size(); ++i) {
        // With two players in the command, the first two seats are filled and the rest emptied,
        // which also removes those who have left.
        if (i >= command.Players.size()) {
            Seats[i]->SetEmptyState();
            continue;
        }
        const UserItem& player = command.Players[i];
        Seats[i]->SetFullState(player, _isMasterView && !_lounched, player.Id == command.RoomOwner);
        Seats[i]->SetReady(player.Confirm);
        if (player.Id != _uid) continue;
        isSeated = true;
        // OnPlayerKick compares against this position, which comes from the player's record and
        // not from the seat's index.
        _mainPosition = player.Position;
        ReadyButton->SetActive(!player.Confirm);
        WaitingLabel->SetActive(player.Confirm);
    }
    return isSeated;
}

void RoomView::Launch(const std::string& gameId) {
    // The exchange sets the flag and tells whether it was set before, so repeated start commands
    // store the id and schedule the hand-over once.
    if (std::exchange(_lounched, true)) return;
    BlockUI->SetActive(true);
    for (const Ref<WaitingItem>& seat : Seats) seat->HideKickButton();
    Managers::Preferences().SetGameId(gameId);
    Invoke(&RoomView::HandOver, kHandOverDelay);
}

}  // namespace tavik
