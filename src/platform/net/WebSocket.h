#pragma once

#include <memory>
#include <string>

#include "base/Event.h"

namespace tavik {

/// One websocket connection. It ends with `Closed` or `Failed`; destroying it closes it without either.
class WebSocket : public Object {
public:
    /// The close code of a connection that was cut or fell silent.
    static constexpr int kAbnormalClosure = 1006;

    virtual bool IsOpen() const = 0;
    virtual void Send(std::string text) = 0;

    Event<> Opened;
    Event<const std::string&> Received;
    /// The close code and its message, which may be empty.
    Event<int, const std::string&> Closed;
    /// The status and message of the server's refusal; 0 and nothing when it did not answer.
    Event<int, const std::string&> Failed;
};

struct WebSocketOptions {
    /// With the scheme ws, wss, http or https.
    std::string Url;
    float PingSeconds = 1;
    /// The connection is closed when nothing at all, not even a pong, has arrived for this long.
    float SilenceSeconds = 3;
};

/// Opens websockets without blocking, and raises their events in `Poll`.
class WebSocketTransport : public Object {
public:
    virtual std::unique_ptr<WebSocket> Open(const WebSocketOptions& options) = 0;
    virtual void Poll() = 0;
};

/// The real one, with certificates and host names verified; see `MakeHttpTransport` for the argument.
std::unique_ptr<WebSocketTransport> MakeWebSocketTransport(std::string trustedCertificates = {});

}  // namespace tavik
