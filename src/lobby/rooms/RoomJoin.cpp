/*
 * Fetches the list of rooms, turns it into rows and takes the player into the one chosen.
 * OnEnable() starts a fetch, OnRoomList() passes the rows to the panel, and each row calls back
 * into Join(), which leads to a running game, straight to the waiting room, or there by way of the
 * pass code pad.
 */
#include "lobby/rooms/RoomJoin.h"

#include "base/Algorithms.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/Managers.h"
#include "core/device/AnalyticsManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/popups/PopupController.h"
#include "engine/widgets/VirtualList.h"
#include "lobby/loading/LoadingScreens.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/rooms/RoomPass.h"
#include "lobby/rooms/RoomView.h"
#include "net/HttpWrapper.h"
#include "net/Secrets.h"

namespace tavik {
namespace {

/// A player may sit in this many rooms and games at once.
constexpr std::size_t kMostMemberships = 2;

}  // namespace

void RoomJoinPanel::ReloadData(std::vector<RoomJoinItemData> rows) {
    _data = std::move(rows);
    Scroller->Reload(NumberOfCells());
}

void RoomJoin::OnEnable() {
    _uid = Managers::Preferences().UserRating().Id;
    Refresh();
}

void RoomJoin::Refresh() {
    // Calls made during a fetch are dropped, not queued.
    if (_isBusy) return;
    SetBusy(true);
    Managers::Http().GetRoomListAll({*this, &RoomJoin::OnRoomList});
}

void RoomJoin::OnRoomList(const HttpResponseResult& result, const RoomListDTO& list) {
    log::Info("GetRoomListAll success: {}, roomList: {}", result.Success, TextWithoutSecrets(list.ToString()));
    // Comes before the check for success, or a failed fetch would block further ones. After a
    // failure the old rows stay.
    SetBusy(false);
    if (!result.Success) return;
    JoinPanel->ReloadData(RowsOf(list));
    EmptyState->SetActive(JoinPanel->NumberOfCells() == 0);
}

std::vector<RoomJoinItemData> RoomJoin::RowsOf(const RoomListDTO& list) {
    const UserRating profile = Managers::Preferences().UserRating();
    std::vector<RoomJoinItemData> rows;
    const auto add = [&](const RoomInfo& room, bool isActive) {
        rows.push_back({profile, room, isActive, {*this, &RoomJoin::Join}});
    };
    for (const RoomInfo& game : list.MemberGames) add(game, true);
    for (const RoomInfo& room : list.MemberRooms) add(room, true);
    // Counted while `rows` holds only the player's own entries. With one game and one room it is 2
    // < 2, so the open rooms are listed but inactive.
    const bool mayJoinAnother = rows.size() < kMostMemberships;
    for (const RoomInfo& room : list.Rooms) {
        if (!FindBy(list.MemberRooms, &RoomInfo::RoomId, room.RoomId)) add(room, mayJoinAnother);
    }
    return rows;
}

void RoomJoin::Join(const RoomInfo& room, Node& sourceRect) {
    const bool isMember = room.IsMember(_uid);
    // Members are let through whatever chips they have left.
    if (!isMember && Managers::Preferences().UserRating().Chips() < room.ChipsBet) {
        return Popups().ShowPopup(PopupType::NoChips);
    }
    if (room.IsPlaying()) return EnterGame(room.RoomId);

    Managers::Analytics().SendJoinTableEvent();
    if (isMember || !room.Passcode) return EnterRoom(room, "");
    // The room is captured by copy, because the list may be reloaded while the pad is up.
    const auto onCode = [this, room](const std::string& code) {
        if (!IsBlank(code)) EnterRoom(room, code);
    };
    Popups().ShowPopup(
        PopupType::NewRoomPass,
        RoomPassArgs{.Type = RoomPassArgs::kEnter, .SourceRect = sourceRect, .Callback = {*this, onCode}});
}

void RoomJoin::EnterGame(const std::string& gameId) {
    Managers::Preferences().SetGameId(gameId);
    // The flag is not reset here, so loading starts once, though the game id is stored each time.
    if (!std::exchange(_lounched, true)) LoadingScreenWithoutLoading->LounchLoading();
}

void RoomJoin::EnterRoom(const RoomInfo& room, const std::string& passCode) {
    // The room must be set before the move, since the waiting screen joins as it is shown.
    Ref(RoomView::Instance())->SetRoomId(room.RoomName, passCode, room.ChipsBet, room.RoomId);
    MenuAnimator->RoomsListToRoomsWaiting();
}

void RoomJoin::SetBusy(bool busy) {
    _isBusy = busy;
    Spinner->SetActive(busy);
}

}  // namespace tavik
