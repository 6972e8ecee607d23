/*
 * Steps the game frame by frame and owns what one run consists of. A step makes its application
 * the one `App()` gives, moves the clock, lets the scheduler run the frame, then carries out a
 * requested scene change and the layout, so both are done before `FrameEnded`. `LoadScene`,
 * `InvalidateLayout` and `WakeWithin` only leave a mark that a later point of the frame or the
 * waiting loop reads.
 */
#include "engine/Application.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace tavik {
namespace {

// Keeps handlers that invalidate the layout every time from holding up the frame for ever; a
// request left after the fourth pass stays set for the next frame.
constexpr int kMostLayoutPasses = 4;

Application* current = nullptr;

}  // namespace

Application& App() {
    if (!current) log::Fatal("there is no application");
    return *current;
}

Application::Application(std::uint64_t seed, DateTime now)
    : _clock(now), _dice(seed), _scheduler(std::make_unique<Scheduler>(_clock)), _root(new Node(*this, "Root")) {
    MakeCurrent();
}

Application::~Application() {
    // Handlers and destructors run below may call `App()`, so it names this application until they
    // are done.
    Application* previous = std::exchange(current, this);
    _quitting = true;
    _root->ForEachComponent([](Component& component) { component.OnApplicationQuit(); });
    // Repeats because a handler may add nodes to the root while the others are being destroyed.
    while (_root->ChildCount() > 0) {
        _root->DestroyChildren();
        _scheduler->CarryOutDestructions();
    }
    _scheduler->Clear();
    _root.reset();
    while (!_services.empty()) {
        // Taken off the list before it ends, so its destructor can still look up the services
        // provided earlier, but not itself.
        const auto newest = std::move(_services.back());
        _services.pop_back();
    }
    current = previous == this ? nullptr : previous;
}

void Application::MakeCurrent() {
    current = this;
}

void Application::Step(double seconds, double rested) {
    MakeCurrent();
    _scheduler->StartNewComponents();
    _clock.Advance(seconds, rested);
    _wakeBy = std::numeric_limits<double>::infinity();
    Polling.Raise();
    _scheduler->RunFrame();
    if (IsLoadingScene()) ChangeScene();
    LayOut();
    FrameEnded.Raise();
}

void Application::WakeWithin(double seconds) {
    // At real time 10, requests for 5 and then 2 seconds leave 12; a negative one counts as 0.
    _wakeBy = std::min(_wakeBy, _clock.RealTime() + std::max(seconds, 0.0));
}

double Application::SecondsUntilDue() const {
    return std::min(_scheduler->SecondsUntilDue(), std::max(_wakeBy - _clock.RealTime(), 0.0));
}

double Application::SecondsUntilTimer() const {
    return _scheduler->SecondsUntilTimer();
}

void Application::StepFor(double seconds) {
    // Rounds to the nearest frame: 0.1 s gives 6 steps, 0.005 s none.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Step(kFrameSeconds);
}

void Application::AddScene(std::string name, std::function<void(Node&)> build) {
    _scenes[std::move(name)] = std::move(build);
}

void Application::LoadScene(std::string_view name) {
    if (_scenes.contains(name)) {
        _nextScene = name;
    } else {
        log::Error("There is no scene named \"{}\"", name);
    }
}

void Application::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    MakeCurrent();
    _root->ForEachComponent([paused](Component& component) {
        if (component.Owner().IsActiveInHierarchy()) component.OnApplicationPause(paused);
    });
    Invalidate();
}

void Application::ChangeScene() {
    // Emptied first, so a `LoadScene` called while the scene changes is kept for the end of the
    // next frame.
    const std::string name = std::exchange(_nextScene, {});
    for (Node& node : _root->Children()) {
        if (!node.IsKeptAcrossScenes()) node.Destroy();
    }
    _scheduler->CarryOutDestructions();

    _sceneName = name;
    ++_sceneNumber;
    _scenes.at(name)(_root->AddChild(name));
    _scheduler->WakeNewComponents();
    SceneLoaded.Raise(name);
    _scheduler->Settle();
}

void Application::LayOut() {
    for (int pass = 0; pass < kMostLayoutPasses && std::exchange(_needsLayout, false); ++pass) {
        LayingOut.Raise();
        _scheduler->Settle();
    }
}

void* Application::Store(const void* key, std::shared_ptr<void> service) {
    return _services.emplace_back(key, std::move(service)).second.get();
}

void* Application::Lookup(const void* key) const {
    // Searched from the back, so a service provided again under the same type hides the earlier
    // one, which still lives until the application ends.
    for (auto service = _services.rbegin(); service != _services.rend(); ++service) {
        if (service->first == key) return service->second.get();
    }
    return nullptr;
}

void Application::FailMissingService(const char* what) {
    log::Fatal(fmt::format("a service was never provided: {}", what));
}

}  // namespace tavik
