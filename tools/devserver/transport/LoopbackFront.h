#pragma once

#include <cstdint>
#include <memory>

namespace tavik::devserver {

class DevServer;

/// Serves HTTP and the websocket on one port of 127.0.0.1, on the caller's thread.
class LoopbackFront {
public:
    /// Port 0 takes any free one. Throws `std::runtime_error` when the port cannot be had.
    LoopbackFront(DevServer& server, std::uint16_t port);
    ~LoopbackFront();

    std::uint16_t Port() const;
    /// Serves until SIGINT or SIGTERM, stepping the server in real time.
    void Run();
    /// Serves what has arrived, and leaves the server's clock to the caller.
    void Poll();

private:
    struct Loop;
    std::unique_ptr<Loop> _loop;
};

}  // namespace tavik::devserver
