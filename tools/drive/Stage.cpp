/*
 * Steps a group of games and their server by one clock. Without a host, each frame advances the
 * in-process server and then every entered game by the same fixed time, as fast as the machine
 * allows; with a host, frames are spaced out in real time. Games are held as bare pointers from
 * `Enter` to `Leave`, so their owner must call `Leave` before destroying one.
 */
#include "drive/Stage.h"

#include <cmath>
#include <thread>

#include "app/Desktop.h"
#include "devserver/transport/InProcessNetwork.h"
#include "engine/Application.h"
#include "net/Network.h"
#include "platform/Memory.h"

namespace tavik {
namespace {

using namespace std::chrono;

constexpr duration<double> kFrame{Application::kFrameSeconds};
const long kStillFramesBeforeRest = std::lround(kPatience / kFrame);

}  // namespace

// `_now` asks `_host` and not the parameter, which has been moved from by then; this relies on
// `_host` being declared first. The in-process server begins at a fixed time, so the date of the
// run does not matter to it.
Stage::Stage(std::string host, std::uint64_t seed, std::filesystem::path stateFile)
    : _host(std::move(host)),
      _now(_host.empty() ? Application::kTestEpoch : time_point_cast<DateTime::duration>(system_clock::now())) {
    if (!_host.empty()) return;
    using namespace devserver;
    _server = std::make_unique<DevServer>(ServerOptions{.Seed = seed,
                                                        .Start = _now,
                                                        .StateFile = std::move(stateFile),
                                                        .GuestSecret = DevServer::PackagedGuestSecret()});
    _network = std::make_unique<InProcessNetwork>(*_server);
}

// Defined here because the header only declares the server and network types, and their
// `unique_ptr` members need the complete ones.
Stage::~Stage() = default;

void Stage::Enter(Application& app) {
    if (_network) {
        InstallNetwork(app, _network->MakeHttp(), _network->MakeWebSockets());
    } else {
        InstallNetwork(app);
    }
    _apps.push_back(&app);
}

void Stage::Leave(Application& app) {
    std::erase(_apps, &app);
}

void Stage::StepFrame() {
    if (_server) {
        _server->Advance(Application::kFrameSeconds);
    } else {
        std::this_thread::sleep_until(_nextFrame);
        // Counts from now and not from the previous deadline, so a slow frame is not followed by a
        // rush to catch up.
        _nextFrame = steady_clock::now() + round<steady_clock::duration>(kFrame);
    }
    _now += round<DateTime::duration>(kFrame);
    bool changed = false;
    for (Application* app : _apps) {
        app->Step(Application::kFrameSeconds);
        // The call stands before the `||` so that it is made for each game, even when an earlier
        // one has already changed.
        changed = app->TakeNeedsDrawing() || changed;
    }
    // As the game's frame loop does once it rests, so that what a driver holds is what the game would.
    _stillFrames = changed ? 0 : _stillFrames + 1;
    // Equality makes this happen once in a still stretch, not on each frame after it.
    if (_stillFrames == kStillFramesBeforeRest) ReturnFreedMemory();
}

}  // namespace tavik
