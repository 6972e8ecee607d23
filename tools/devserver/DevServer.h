#pragma once

#include <memory>

#include "devserver/World.h"
#include "devserver/routes/Routes.h"

namespace tavik::devserver {

/// The stand-in game server without any transport: requests and frames go in, and time is stepped from outside.
class DevServer {
public:
    static constexpr std::string_view kSocketPath = "/socket/websocket";

    explicit DevServer(ServerOptions options) : _world(std::move(options)) {}
    ~DevServer() { _world.Players.SaveIfChanged(); }

    /// The guest secret of the game's packaged settings.
    static std::string PackagedGuestSecret();

    Response Answer(const Request& request) { return _routes.Answer(_world, request); }
    /// Null when the request's user id and token do not belong together.
    std::unique_ptr<Connection> Connect(const Request& upgrade, Connection::Sender send);
    void Advance(double seconds);

    World& State() { return _world; }
    /// The real player who signed up first, second and so on, for a test to look at or to change.
    Account& Person(int index = 0);

private:
    World _world;
    Routes _routes;
};

}  // namespace tavik::devserver
