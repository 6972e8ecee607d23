/*
 * Joins a player's room with its pass code and raises an event for each known command. The events
 * live in the application's state, while the room and the pass code belong to the component.
 */
#include "lobby/channels/CustomRoomChannel.h"

#include "base/Log.h"
#include "engine/Node.h"
#include "rules/GameCommandDTO.h"

namespace tavik {
namespace {

using Events = CustomRoomChannel::ClassEvents;

// Leaving, disconnecting and confirming share one event, so its handlers must read `CommandType`
// to tell them apart.
constexpr std::pair<std::string_view, Event<const GameCommandDTO&> Events::*> kCommands[] = {
    {"player_joined", &Events::PlayerJoined},    {"update_room", &Events::UpdateRoomReceived},
    {"player_kick", &Events::PlayerKick},        {"player_left", &Events::UpdateState},
    {"player_disconnect", &Events::UpdateState}, {"confirm", &Events::UpdateState},
    {"game_start", &Events::GameStart},          {"stop_game", &Events::GameStop},
};

}  // namespace

void CustomRoomChannel::ClassEvents::Unsubscribe(const Object& owner) {
    Replies::Unsubscribe(owner);
    for (const auto& [type, event] : kCommands) (this->*event).Unsubscribe(owner);
}

void CustomRoomChannel::OnAdded() {
    if (!BecomeInstance()) Owner().Destroy();
}

void CustomRoomChannel::Join(std::string roomId, const std::optional<std::string>& passCode) {
    if (!passCode || roomId.empty()) return;
    log::Info("CustomRoomChannel Join roomId: {}", roomId);
    // Kept for `JoinAgain`, which has to present it anew when the connection reopens.
    _passCode = *passCode;
    Enter("custom_room", std::move(roomId), Json::Object({{"passcode", _passCode}}), Events());
}

void CustomRoomChannel::OnCommand(const Json& command) {
    // A command that cannot be parsed gives an empty optional and raises nothing.
    const std::optional<GameCommandDTO> room = GameCommandDTO::FromJson(command);
    for (const auto& [type, event] : kCommands) {
        if (room && type == room->CommandType) (Events().*event).Raise(*room);
    }
}

}  // namespace tavik
