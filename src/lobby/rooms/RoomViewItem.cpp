/*
 * Fills a seat from a player's record, clearing an outdated portrait before the shared seat
 * drawing runs.
 */
#include "lobby/rooms/RoomViewItem.h"

#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "rules/UserItem.h"

namespace tavik {

void RoomViewItem::SetState(bool viewerOwnsRoom, bool playerOwnsRoom, const UserItem& player) {
    // The exchange stores the new Avatar and returns the old one. The picture is cleared if the
    // two differ, or if there is no thumbnail.
    const bool hasNewPicture = std::exchange(_lastUserThumb, player.Avatar) != player.Avatar;
    if (hasNewPicture || player.AvatarThumb.empty()) Portrait.ClearPicture();
    SetFullState(player, viewerOwnsRoom, playerOwnsRoom);
    Points->SetText(std::to_string(player.Rating));
    if (Offline) Offline->SetActive(!player.Online);
}

void RoomViewItem::SetReady(bool ready) const {
    ReadyLabel->SetActive(ready);
}

}  // namespace tavik
