#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/motion/Tween.h"

namespace tavik {

/// Runs the phases of a frame and holds what components have pending. Game code reaches it through `Component`.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : _clock(clock) {}

    void RunFrame();
    void WakeNewComponents();
    void StartNewComponents();
    void CarryOutDestructions();
    /// Starts what is new and removes what is destroyed, until neither is left.
    void Settle();
    void Clear();

    void AddComponent(Component& component, bool updates, bool lateUpdates);
    void StartLater(Component& component) { _starting.emplace_back(component); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void DestroyLater(Node& node);

    Task AddCall(Component& owner, std::function<void()> action, Component::MethodKey key, float delay, float interval);
    void CancelCalls(const Component& owner, std::optional<Component::MethodKey> key);

    Task AddRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);

    void AddTween(Component& owner, const Tween& tween);
    void KillTweens(const Component& owner);

    /// Game seconds until a delayed call or a routine has something to do: none while a tween plays or a routine
    /// waits for the next frame, and `kConditionPace` at most while one waits for a condition.
    double SecondsUntilDue() const;
    static constexpr double kConditionPace = 0.05;
    /// Game seconds until a delayed call or a routine's wait of some seconds is due; infinite when there is none.
    double SecondsUntilTimer() const;

private:
    struct Call;
    struct RunningRoutine;

    /// Of delayed calls and routines, or of delayed calls and timed waits alone.
    double SecondsUntil(bool timersOnly) const;
    void RunCalls();
    void RunUpdates(std::vector<Ref<Component>>& components, void (Component::*update)());
    void RunRoutines();
    void RunTweens();

    const Clock& _clock;
    std::vector<Ref<Component>> _waking, _starting, _updating, _lateUpdating, _doomedComponents;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<std::shared_ptr<Call>> _calls;
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
    std::vector<Tween> _tweens;
};

}  // namespace tavik
