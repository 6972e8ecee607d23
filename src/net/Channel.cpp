/*
 * Frames for one topic leave through SendFrame, and the socket's incoming messages all arrive at
 * Receive. That drops frames of other topics, works out the kind of the rest and raises at most
 * one of three events, so an unknown kind passes silently.
 */
#include "net/Channel.h"

#include "net/WsWrapper.h"

namespace tavik {

// The topic is built from the prefix, so _prefix must stay declared before _topic. "gameplay" and
// "17" give "gameplay:" and "gameplay:17".
Channel::Channel(WsWrapper& socket, std::string kind, std::string_view id)
    : _socket(socket), _prefix(std::move(kind) + ':'), _topic(_prefix + std::string(id)) {
    socket.MessageReceived.Subscribe(*this, &Channel::Receive);
}

void Channel::Join(const Json& payload) const {
    SendFrame("phx_join", payload);
}

void Channel::Leave() const {
    Send("leave", Json::Object({{"message", "bye"}}));
}

void Channel::Send(std::string_view action, const Json& payload) const {
    SendFrame(_prefix + std::string(action), payload);
}

void Channel::SendFrame(std::string_view event, const Json& payload) const {
    // Without a socket the frame is dropped and the caller is not told.
    if (!_socket) return;
    _socket->Send(Json::Object({{"topic", _topic}, {"event", event}, {"ref", "1"}, {"payload", payload}}).ToString());
}

// A push carries its kind in the payload; a reply to one of our frames wraps it in a response.
void Channel::Receive(const Json& frame) const {
    if (frame["topic"].Text() != _topic) return;
    const Json& payload = frame["payload"];
    const Json& response = payload["response"];
    // The payload's type wins, then the response's type, then its reason. A refusal with only the
    // reason "error" thus counts as an error.
    const std::string kind = payload["type"].Text(response["type"].Text(response["reason"].Text()));

    if (kind == "command") {
        const Json& command = payload.Has("command") ? payload["command"] : response["command"];
        if (command.IsObject()) CommandReceived.Raise(command);
    } else if (kind == "join_result" && response.IsObject()) {
        JoinResultReceived.Raise(JoinResultDTO(response["join_result"]));
    } else if (kind == "error" && response["error"].IsObject()) {
        ErrorReceived.Raise(ErrorDTO::FromJson(response["error"]));
    }
}

}  // namespace tavik
