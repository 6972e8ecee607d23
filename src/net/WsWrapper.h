#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "base/Json.h"
#include "engine/Component.h"
#include "engine/ManagerArgs.h"
#include "platform/net/WebSocket.h"
#include "records/TSession.h"

namespace tavik {

struct WsWrapperArgs : ManagerArgs {
    /// The REST client's host; the websocket's scheme follows from its scheme.
    std::string Host;
};

/// The signed-in player's one websocket. It keeps the connection alive, reopens it whenever it ends, and hands every
/// frame to all listeners; each channel picks out its own (see `Channel`).
class WsWrapper : public Component {
public:
    Event<const Json&> MessageReceived;
    Event<> ConnectionOpened;
    Event<> ConnectionClosed;
    Event<> ConnectionBroken;

    void Init(const WsWrapperArgs& args) { _host = args.Host; }
    void SetSession(const TSession& session) { _session = session; }
    bool HasSession() const { return _session.has_value(); }
    bool IsConnectionOpen() const { return _webSocket && _webSocket->IsOpen(); }

    void Connect();
    /// Raises no event, and no reconnection follows.
    void Disconnect();
    /// Dropped without a word unless the connection is open.
    void Send(const std::string& text);
    void HeartBeat();

private:
    void OnOpened();
    void OnText(const std::string& text);
    void OnClosed(int code, const std::string& message);
    void OnError(int status, const std::string& message);
    void Reconnect(const Event<>& why);

    std::string _host;
    std::optional<TSession> _session;
    std::unique_ptr<WebSocket> _webSocket;
};

}  // namespace tavik
