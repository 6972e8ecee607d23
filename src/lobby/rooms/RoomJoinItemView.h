#pragma once

#include <array>

#include "core/ui/pictures/LeaguePortrait.h"
#include "engine/Component.h"
#include "net/GameRecords.h"

namespace tavik {

class Button;
class Label;

/// One row of the room list.
struct RoomJoinItemData {
    /// The player's own.
    UserRating Rating;
    tavik::RoomInfo RoomInfo;
    /// It can be pressed.
    bool IsActive = false;
    /// Receives the room, and what a pass-code pad would grow from.
    tavik::Callback<const tavik::RoomInfo&, Node&> Callback;
};

/// The small picture of a room's player, or of a free seat.
class UserItemAvatarView : public Component {
public:
    Ref<Node> EmptyState;
    LeaguePortrait FullState;

    void SetState(const UserItem& player);
    void SetEmptyState() { ShowFace(false); }

private:
    void ShowFace(bool isTaken);
};

/// A cell of the room list.
class RoomJoinItemView : public Component {
public:
    Ref<Label> NameLabel;
    Ref<Label> BidLabel;
    Ref<Label> Description;
    std::array<Ref<UserItemAvatarView>, 4> Players;
    /// The room's terms; in their place, for a room that the player is in or whose game runs, the way back to it.
    Ref<Node> InfoContent, InGameContent;
    Ref<Node> ArrowIcon, LockIcon;
    Ref<tavik::Button> Button;
    Ref<Node> InactiveBlackout;

    void SetData(const RoomJoinItemData& row);
    void Join() const;

private:
    void ShowPlayers() const;
    void ShowTerms() const;

    RoomJoinItemData _data;
};

}  // namespace tavik
