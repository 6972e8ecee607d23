/*
 * Fills one row of the room list from its data: the seated players, then either the in-game mark
 * or the room's terms. A press hands the row's room back through its callback.
 */
#include "lobby/rooms/RoomJoinItemView.h"

#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "lobby/rooms/RoomWords.h"

namespace tavik {
namespace {

constexpr Color kTooDearColor = Color::Hex(0xFF4019);

}  // namespace

void UserItemAvatarView::SetState(const UserItem& player) {
    ShowFace(true);
    FullState.SetLeague(player.League);
    // Removes the previous player's picture, which would otherwise stay while the new one loads.
    FullState.ClearPicture();
    FullState.LoadPicture(player.AvatarThumb);
}

void UserItemAvatarView::ShowFace(bool isTaken) {
    EmptyState->SetActive(!isTaken);
    FullState.Root->SetActive(isTaken);
}

void RoomJoinItemView::SetData(const RoomJoinItemData& row) {
    _data = row;
    // Refers to the stored copy, which Join() also uses later.
    const RoomInfo& room = _data.RoomInfo;
    Button->SetInteractable(row.IsActive);
    InactiveBlackout->SetActive(!row.IsActive);
    ShowPlayers();

    const bool isInGame = room.IsMember(row.Rating.Id) || room.IsPlaying();
    InGameContent->SetActive(isInGame);
    InfoContent->SetActive(!isInGame);
    if (!isInGame) ShowTerms();
    LockIcon->SetActive(room.Passcode);
    ArrowIcon->SetActive(!room.Passcode);
}

void RoomJoinItemView::Join() const {
    // The lock is where the pass code pad grows from.
    _data.Callback(_data.RoomInfo, *LockIcon);
}

void RoomJoinItemView::ShowPlayers() const {
    const std::vector<UserItem>& seated = _data.RoomInfo.Players;
    for (std::size_t i = 0; i < Players.size(); ++i) {
        // Fills places from the last player back: with two seated, place 0 shows seated[1], place
        // 1 shows seated[0], and the rest are empty.
        i < seated.size() ? Players[i]->SetState(seated[seated.size() - 1 - i]) : Players[i]->SetEmptyState();
    }
}

void RoomJoinItemView::ShowTerms() const {
    const RoomInfo& room = _data.RoomInfo;
    NameLabel->SetText(RoomNameText(room.RoomName));
    BidLabel->SetText(std::to_string(room.ChipsBet));
    // Chips equal to the bet are enough, as in RoomJoin::Join().
    BidLabel->SetColor(_data.Rating.Chips() >= room.ChipsBet ? kWhite : kTooDearColor);
    Description->SetText(RoomRulesText(static_cast<GameRules>(room.GameType), room.Short));
}

}  // namespace tavik
