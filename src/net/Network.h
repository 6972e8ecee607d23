#pragma once

#include <memory>

#include "platform/net/HttpTransport.h"
#include "platform/net/WebSocket.h"

namespace tavik {

class Application;

/// Gives the application its two transports and polls them at the start of each frame.
void InstallNetwork(Application& app, std::shared_ptr<HttpTransport> http = MakeHttpTransport(),
                    std::shared_ptr<WebSocketTransport> websockets = MakeWebSocketTransport());

}  // namespace tavik
