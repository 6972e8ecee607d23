#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace tavik {

class Application;

namespace devserver {
class DevServer;
class InProcessNetwork;
}  // namespace devserver

/// What the drivers of one process share: a server, and a clock by which all their games step together.
class Stage {
public:
    /// Without a host, the stand-in server runs in this process; with one, frames take real time.
    /// With a state file, that server remembers its accounts.
    explicit Stage(std::string host = {}, std::uint64_t seed = 1, std::filesystem::path stateFile = {});
    ~Stage();

    const std::string& Host() const { return _host; }
    DateTime Now() const { return _now; }

    /// The stand-in server and the way to it. Only without a host.
    devserver::DevServer& Server() { return *_server; }
    devserver::InProcessNetwork& Network() { return *_network; }

    /// Gives the application its network, and steps it from now on.
    void Enter(Application& app);
    void Leave(Application& app);
    void StepFrame();

private:
    std::string _host;
    DateTime _now;
    std::chrono::steady_clock::time_point _nextFrame;
    std::unique_ptr<devserver::DevServer> _server;
    std::unique_ptr<devserver::InProcessNetwork> _network;
    std::vector<Application*> _apps;
    int _stillFrames = 0;  // in a row, in which no game had anything new to draw
};

}  // namespace tavik
