/*
 * Parses each command of the matchmaking room into a `RoomDTO` and raises the event that matches
 * its type. The events live in the application's state, apart from the component, so subscribers
 * need no live channel.
 */
#include "lobby/channels/AutoRoomChannel.h"

#include "engine/Node.h"

namespace tavik {
namespace {

using Events = AutoRoomChannel::ClassEvents;

// Serves both dispatch and unsubscribing, so an event left out of it would get neither. A command
// type that is not listed raises nothing.
constexpr std::pair<std::string_view, Event<const RoomDTO&> Events::*> kCommands[] = {
    {"player_joined", &Events::PlayerJoined}, {"player_left", &Events::PlayerLeft}, {"game_start", &Events::GameStart},
    {"stop_room", &Events::RoomStop},         {"update_room", &Events::UpdateRoom},
};

}  // namespace

RoomDTO::RoomDTO(const Json& node)
    : Id(node["id"].Text()),
      TableSize(node["table_size"].Int()),
      CoinsBet(node["coins_bet"].Int()),
      ChipsBet(node["chips_bet"].Int()),
      Rules(node["gametype"].Int()),
      Short(node["short"].Int() > 0),
      RoomOwner(node["room_owner"].Text()),
      GameState(node["gamestate"].Int()),
      Players(node["players"].List<UserRating>()),
      SearchMin(node["search_min"].Int()),
      SearchMax(node["search_max"].Int()),
      CreatedGameId(node["created_game_id"].Text()),
      CommandType(node["type"].Text()) {
    std::reverse(Players.begin(), Players.end());
}

void AutoRoomChannel::ClassEvents::Unsubscribe(const Object& owner) {
    Replies::Unsubscribe(owner);
    for (const auto& [type, event] : kCommands) (this->*event).Unsubscribe(owner);
}

void AutoRoomChannel::OnAdded() {
    // Takes the whole node away, not just this component, when another instance holds the place.
    if (!BecomeInstance()) Owner().Destroy();
}

void AutoRoomChannel::Join(std::string roomId) {
    // Clears the held id, which is harmless on a rejoin because `roomId` is a copy. An empty id
    // therefore only leaves.
    Leave();
    Enter("auto_room", std::move(roomId), Message("hello"), Events());
}

void AutoRoomChannel::OnCommand(const Json& command) {
    const RoomDTO room(command);
    for (const auto& [type, event] : kCommands) {
        if (type == room.CommandType) (Events().*event).Raise(room);
    }
}

}  // namespace tavik
