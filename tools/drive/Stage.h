#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace tavik {

class Application;

/// What the drivers of one process share: a server, and a clock by which all their games step together.
class Stage {
public:
    /// Without a host, the stand-in server runs in this process; with one, frames take real time.
    explicit Stage(std::string host = {});
    ~Stage();

    const std::string& Host() const { return _host; }
    DateTime Now() const { return _now; }

    /// Gives the application its network, and steps it from now on.
    void Enter(Application& app);
    void Leave(Application& app);
    void StepFrame();

private:
    std::string _host;
    DateTime _now;
    std::chrono::steady_clock::time_point _nextFrame;
    std::vector<Application*> _apps;
};

}  // namespace tavik
