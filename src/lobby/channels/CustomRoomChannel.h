#pragma once

#include <optional>

#include "lobby/SceneInstance.h"
#include "lobby/channels/RoomChannel.h"

namespace tavik {

class GameCommandDTO;

/// Follows a room that a player created.
class CustomRoomChannel : public RoomChannel, public SceneInstance<CustomRoomChannel> {
public:
    struct ClassEvents : Replies {
        Event<const GameCommandDTO&> PlayerJoined, UpdateRoomReceived, PlayerKick, UpdateState, GameStart, GameStop;

        void Unsubscribe(const Object& owner);
    };
    static ClassEvents& Events() { return App().State<ClassEvents>(); }

    /// The empty pass code is that of an open room; with none at all, nothing happens. Leaves no earlier room.
    void Join(std::string roomId, const std::optional<std::string>& passCode);
    void UpdateRoom() const { Send("update_room", Message("aloha")); }
    void Confirm() const { Send("confirm", Message("aloha")); }
    void KickPlayer(const std::string& userId) const { Send("kick", Json::Object({{"subject_id", userId}})); }
    /// The owner's way out. The room is still held until `Terminame`.
    void CloseRoom() const { Send("close_room", Message("bye")); }
    void DebugStartRoom() const { Send("debug_start", Message("start")); }
    /// Lets go of the room without telling the server.
    void Terminame() { Forget(); }

    void OnAdded() override;

private:
    void JoinAgain(std::string roomId) override { Join(std::move(roomId), _passCode); }
    void OnCommand(const Json& command) override;

    std::string _passCode;
};

}  // namespace tavik
