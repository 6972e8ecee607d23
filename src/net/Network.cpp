/*
 * Registers both transports and subscribes what Provide returns, since the pointers themselves
 * have been moved away by then.
 */
#include "net/Network.h"

#include "engine/Application.h"

namespace tavik {

void InstallNetwork(Application& app, std::shared_ptr<HttpTransport> http,
                    std::shared_ptr<WebSocketTransport> websockets) {
    app.Polling.Subscribe(app.Provide(std::move(http)), &HttpTransport::Poll);
    app.Polling.Subscribe(app.Provide(std::move(websockets)), &WebSocketTransport::Poll);
}

}  // namespace tavik
