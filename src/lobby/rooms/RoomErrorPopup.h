#pragma once

#include "core/ui/popups/PopupArgs.h"
#include "engine/Component.h"

namespace tavik {

class Label;

struct RoomErrorArgs : PopupArgs {
    /// That of the join result.
    int Code = 0;
};

/// Tells why a room would not have the player. For a reason it has no words for, it closes at once.
class RoomErrorPopup : public Component {
public:
    Ref<Label> Message;
    Ref<Node> OkButtonGO;
    Ref<Node> ShopButtonGO;

    /// A full room has none: the room list that the player is taken back to is fetched again and shows it taken.
    static bool HasWordsFor(int code);

    void Show(const RoomErrorArgs& args);
};

RoomErrorPopup& BuildRoomErrorPopup(Node& canvas);

}  // namespace tavik
