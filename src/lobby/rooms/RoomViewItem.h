#pragma once

#include <string>

#include "lobby/waiting/WaitingItem.h"

namespace tavik {

/// A plainer seat for a custom room: it spells the rating out, and marks a player who has lost the connection.
class RoomViewItem : public WaitingItem {
public:
    /// May be empty.
    Ref<Node> Offline;
    Ref<Node> ReadyLabel;

    void SetState(bool viewerOwnsRoom, bool playerOwnsRoom, const UserItem& player);
    void SetReady(bool ready) const;

    void Awake() override { SetEmptyState(); }

private:
    std::string _lastUserThumb;
};

}  // namespace tavik
