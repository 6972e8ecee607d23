#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Ref.h"
#include "net/GameRecords.h"
#include "net/HttpResponseResult.h"

namespace tavik {

class WsWrapper;

/// One topic on the shared websocket, such as "gameplay:17": it writes that topic's frames and picks out the ones
/// that come back. The server forgets a channel when the connection ends, so its owner joins again on each opening.
class Channel : public Object {
public:
    /// The command's object, for the owner to read into its own record.
    Event<const Json&> CommandReceived;
    Event<const JoinResultDTO&> JoinResultReceived;
    Event<const ErrorDTO&> ErrorReceived;

    /// `kind` is "gameplay", "auto_room" or "custom_room".
    Channel(WsWrapper& socket, std::string kind, std::string_view id);

    const std::string& Topic() const { return _topic; }

    void Join(const Json& payload = Json::Object({{"message", "hello"}})) const;
    void Leave() const;
    /// Sends the event `kind` + ":" + `action`.
    void Send(std::string_view action, const Json& payload = Json::Object()) const;

private:
    void SendFrame(std::string_view event, const Json& payload) const;
    void Receive(const Json& frame) const;

    Ref<WsWrapper> _socket;
    std::string _prefix;
    std::string _topic;
};

}  // namespace tavik
