#pragma once

#include <vector>

#include "lobby/SceneInstance.h"
#include "lobby/channels/RoomChannel.h"
#include "records/UserRating.h"

namespace tavik {

/// One command of a matchmaking room.
struct RoomDTO {
    std::string Id;
    int TableSize;
    int CoinsBet;
    int ChipsBet;
    int Rules;
    bool Short;
    std::string RoomOwner;
    int GameState;
    /// In the reverse of the server's order.
    std::vector<UserRating> Players;
    int SearchMin;
    int SearchMax;
    std::string CreatedGameId;
    std::string CommandType;

    explicit RoomDTO(const Json& node);
};

/// Follows the matchmaking room in which a rating game gathers its players.
class AutoRoomChannel : public RoomChannel, public SceneInstance<AutoRoomChannel> {
public:
    struct ClassEvents : Replies {
        Event<const RoomDTO&> PlayerJoined, PlayerLeft, RoomStop, UpdateRoom, GameStart;

        void Unsubscribe(const Object& owner);
    };
    static ClassEvents& Events() { return App().State<ClassEvents>(); }

    /// Leaves the room it holds first.
    void Join(std::string roomId);
    void GetUpdateRoom() const { Send("update_room", Message("aloha")); }

    void OnAdded() override;

private:
    void JoinAgain(std::string roomId) override { Join(std::move(roomId)); }
    void OnCommand(const Json& command) override;
};

}  // namespace tavik
