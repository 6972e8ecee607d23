#include "drive/Stage.h"

#include <thread>

#include "engine/Application.h"
#include "net/Network.h"

namespace tavik {
namespace {

using namespace std::chrono;

constexpr duration<double> kFrame{Application::kFrameSeconds};

}  // namespace

Stage::Stage(std::string host)
    : _host(std::move(host)),
      _now(_host.empty() ? Application::kTestEpoch : time_point_cast<DateTime::duration>(system_clock::now())) {}

Stage::~Stage() = default;

void Stage::Enter(Application& app) {
    InstallNetwork(app);  // PENDING(server): only with a host; else the in-process server, stepped in StepFrame
    _apps.push_back(&app);
}

void Stage::Leave(Application& app) {
    std::erase(_apps, &app);
}

void Stage::StepFrame() {
    if (!_host.empty()) {
        std::this_thread::sleep_until(_nextFrame);
        _nextFrame = steady_clock::now() + round<steady_clock::duration>(kFrame);
    }
    _now += round<DateTime::duration>(kFrame);
    for (Application* app : _apps) app->Step(Application::kFrameSeconds);
}

}  // namespace tavik
