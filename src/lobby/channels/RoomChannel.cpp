/*
 * Holds one room's channel and passes what it receives to the derived class or to the shared
 * replies. The room is kept while the component is disabled, but its messages are then dropped.
 */
#include "lobby/channels/RoomChannel.h"

#include "core/Managers.h"
#include "net/WsWrapper.h"

namespace tavik {

void RoomChannel::Replies::Unsubscribe(const Object& owner) {
    JoinResult.Unsubscribe(owner);
    Error.Unsubscribe(owner);
}

void RoomChannel::Leave() {
    Send("leave", Message("bye"));
    Forget();
}

void RoomChannel::OnEnable() {
    // A reopened connection joins the held room again; after `Forget` there is none to join.
    Managers::WS().ConnectionOpened.Subscribe(*this, [this] {
        if (_channel) JoinAgain(_roomId);
    });
}

void RoomChannel::OnDisable() {
    if (IsLive()) Managers::WS().ConnectionOpened.Unsubscribe(*this);
}

void RoomChannel::Enter(std::string kind, std::string roomId, const Json& payload, Replies& replies) {
    // An empty id leaves the current room as it was.
    if (roomId.empty()) return;
    _roomId = std::move(roomId);
    _channel = std::make_unique<Channel>(Managers::WS(), std::move(kind), _roomId);
    _channel->CommandReceived.Subscribe(*this, [this](const Json& command) {
        if (IsActiveAndEnabled()) OnCommand(command);
    });
    // `replies` is captured by reference, so it must outlive the channel.
    _channel->JoinResultReceived.Subscribe(*this, [this, &replies](const JoinResultDTO& result) {
        if (IsActiveAndEnabled()) replies.JoinResult.Raise(result);
    });
    _channel->ErrorReceived.Subscribe(*this, [this, &replies](const ErrorDTO& error) {
        if (IsActiveAndEnabled()) replies.Error.Raise(error);
    });
    // Comes after the subscriptions so that no answer can be missed.
    _channel->Join(payload);
}

void RoomChannel::Forget() {
    _roomId.clear();
    _channel.reset();
}

void RoomChannel::Send(std::string_view action, const Json& payload) const {
    if (_channel) _channel->Send(action, payload);
}

}  // namespace tavik
