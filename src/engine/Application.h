#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "engine/Clock.h"

namespace tavik {

class Node;
class Scheduler;

/// Everything that one run of the game has: its clock and dice, its nodes, its services and its scenes.
///
/// A frame runs `Polling`, delayed calls, `Update`, routines, tweens, `LateUpdate`, the destructions and the scene
/// change that were asked for, `LayingOut`, and `FrameEnded`. Drawing is up to whoever steps it.
class Application : public Object {
public:
    /// Becomes the current application.
    explicit Application(std::uint64_t seed = 1, DateTime now = kTestEpoch);
    ~Application() override;

    /// Where several applications share a process, the one that was made, stepped or named here last is `App()`.
    void MakeCurrent();
    /// `rested`: how much of the time the loop meant to rest, which game time does not shorten as it does a stall.
    void Step(double seconds, double rested = 0);
    /// Steps whole frames of 1/60 s.
    void StepFor(double seconds);

    const Clock& Time() const { return _clock; }
    Random& Dice() { return _dice; }

    /// Hands over a service, found from then on under the type `T`. Services outlive the nodes and end newest first.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        return *static_cast<T*>(Store(KeyOf<T>(), std::move(service)));
    }
    template <class T>
    T& Provide(std::unique_ptr<T> service) {
        return Provide<T>(std::shared_ptr<T>(std::move(service)));
    }
    template <class T>
    T* Find() const {
        return static_cast<T*>(Lookup(KeyOf<T>()));
    }
    template <class T>
    T& Get() const {
        T* service = Find<T>();
        if (!service) FailMissingService(__PRETTY_FUNCTION__);
        return *service;
    }
    /// The application's one `T`, made on first use: the home of what would otherwise be a static variable.
    template <class T>
    T& State() {
        T* state = Find<T>();
        return state ? *state : Provide<T>(std::make_shared<T>());
    }

    /// The parent of the scene's top nodes and of those kept across scenes. Its space is the world's.
    Node& Root() { return *_root; }

    void AddScene(std::string name, std::function<void(Node& root)> build);
    /// Replaces the scene at the end of this frame; of several requests the last wins.
    void LoadScene(std::string_view name);
    bool IsLoadingScene() const { return !_nextScene.empty(); }
    const std::string& SceneName() const { return _sceneName; }
    /// Counts the scenes loaded so far, the current one included, from the start of its building.
    int SceneNumber() const { return _sceneNumber; }

    /// Tells every component that the player has left the game or come back. The clock runs on.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

    /// Something visible has changed, so the next frame must be drawn.
    void Invalidate() { _needsDrawing = true; }
    /// A size, a text or the set of active nodes has changed, so `LayingOut` is raised in this frame.
    void InvalidateLayout() { _needsLayout = _needsDrawing = true; }
    /// Whether anything has changed since the last call.
    bool TakeNeedsDrawing() { return std::exchange(_needsDrawing, false); }

    Scheduler& Schedule() { return *_scheduler; }
    /// For what watches the clock each frame without drawing: the next frame comes within so many seconds, even if
    /// nothing else happens by then. Asked for again in each frame that needs it.
    void WakeWithin(double seconds);
    /// Real seconds until a frame has something to do, for a loop that rests while nothing moves: 0 while anything
    /// moves every frame. Input, replies and everything that `Polling` delivers come on top of this.
    double SecondsUntilDue() const;
    /// Seconds until a delayed call or a routine's wait of some seconds is due, for a loop that may take it within
    /// the frame; infinite when there is none. What waits for a frame, a tween or a condition does not count.
    double SecondsUntilTimer() const;

    /// The start of a frame: input, network replies and other answers from outside are delivered here.
    Event<> Polling;
    /// Raised again, a few times at most, while its handlers invalidate the layout.
    Event<> LayingOut;
    Event<> FrameEnded;
    /// After the new scene's components are awake and enabled, before they start.
    Event<const std::string&> SceneLoaded;

    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr DateTime kTestEpoch = MakeDateTime(2026, 6, 1, 12);

private:
    template <class T>
    static const void* KeyOf() {
        static constexpr char key = 0;
        return &key;
    }
    void* Store(const void* key, std::shared_ptr<void> service);
    void* Lookup(const void* key) const;
    [[noreturn]] static void FailMissingService(const char* what);

    void ChangeScene();
    void LayOut();

    Clock _clock;
    Random _dice;
    std::vector<std::pair<const void*, std::shared_ptr<void>>> _services;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<Node> _root;
    std::map<std::string, std::function<void(Node&)>, std::less<>> _scenes;
    std::string _sceneName;
    int _sceneNumber = 0;
    std::string _nextScene;
    bool _paused = false;
    bool _quitting = false;
    bool _needsDrawing = true;
    bool _needsLayout = true;
    double _wakeBy = std::numeric_limits<double>::infinity();  // in real time
};

/// The current application.
Application& App();

}  // namespace tavik
