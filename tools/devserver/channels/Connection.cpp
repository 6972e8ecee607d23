/*
 * Translates between websocket frames and channel calls. Receive answers heartbeats itself, passes
 * joins to the channel of the topic, and lets other events through only if that channel already
 * carries this connection. Command sends unasked messages, while Reply repeats the reference of
 * the last frame received.
 */
#include "devserver/channels/Connection.h"

#include "base/Json.h"
#include "devserver/World.h"

namespace tavik::devserver {

Connection::Connection(World& world, Account& player, Sender send)
    : _world(world), _player(player), _send(std::move(send)) {}

Connection::~Connection() {
    // The world may be gone before its connections are; then there is no channel left to tell.
    if (!_world) return;
    for (Channel* channel : _world->Rooms.All<Channel>()) channel->Disconnect(*this);
}

void Connection::Receive(std::string_view text) {
    const Json frame = Json::Parse(text);
    if (!_world || !frame.Has("topic") || !frame.Has("event")) return;
    const std::string topic = frame["topic"].Text();
    const std::string event = frame["event"].Text();
    // Stored before any branch, because each of the replies below sends it back.
    _reference = frame["ref"].Text();
    if (event == "heartbeat") return Reply(topic, true, Wire::Object());

    Channel* channel = _world->Rooms.Find(topic);
    if (event == "phx_join") {
        if (!channel) return Reply(topic, false, JoinResult(JoinCode::NoSeat));
        channel->Join(*this, frame["payload"]);
    } else if (channel && channel->Carries(*this)) {
        // Cuts the prefix up to the first colon: "custom_room:kick" becomes "kick". Without a
        // colon, `npos + 1` wraps to 0 and the whole event is kept.
        channel->Receive(*this, std::string_view(event).substr(event.find(':') + 1), frame["payload"]);
    } else {
        Reply(topic, false, Wire::Object({{"reason", "unmatched topic"}}));
    }
}

void Connection::Command(std::string_view topic, const Wire& command) const {
    const Wire payload = Wire::Object({{"type", "command"}, {"command", command}});
    _send(Wire::Object({{"topic", topic}, {"event", "command"}, {"payload", payload}}).Text());
}

void Connection::Reply(std::string_view topic, bool ok, const Wire& response) const {
    const Wire payload = Wire::Object({{"status", ok ? "ok" : "error"}, {"response", response}});
    _send(Wire::Object({{"topic", topic}, {"event", "phx_reply"}, {"ref", _reference}, {"payload", payload}}).Text());
}

}  // namespace tavik::devserver
