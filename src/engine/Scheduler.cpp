/*
 * Runs a frame in fixed phases: starting, delayed calls, updates, routines, tweens, late updates,
 * then settling. Components and nodes are held by references that are tested before use, while
 * pending work is tied to its owner's lifetime. Cancelling only marks an entry as ended, and a
 * later pass erases it, so callbacks may cancel work while a list is being walked. Callbacks may
 * also add work, so the loops take a list whole or fix its count first.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/Node.h"

namespace tavik {

// A `Task` holds this weakly, so a handle kept after its work was erased simply reports that
// nothing is pending.
struct Task::State {
    Lifetime owner;
    bool ended = false;

    bool IsPending() const { return !ended && owner.IsLive(); }
};

void Task::Cancel() {
    if (const auto state = _state.lock()) state->ended = true;
}

bool Task::IsPending() const {
    const auto state = _state.lock();
    return state && state->IsPending();
}

struct Scheduler::Call : Task::State {
    std::function<void()> action;
    Component::MethodKey key;
    double due;
    float interval;
};

struct Scheduler::RunningRoutine : Task::State {
    Routine routine;
    std::uint64_t lastFrame;
};

void Scheduler::RunFrame() {
    StartNewComponents();
    RunCalls();
    RunUpdates(_updating, &Component::Update);
    RunRoutines();
    RunTweens();
    RunUpdates(_lateUpdating, &Component::LateUpdate);
    Settle();
}

void Scheduler::AddComponent(Component& component, bool updates, bool lateUpdates) {
    _waking.emplace_back(component);
    if (updates) _updating.emplace_back(component);
    if (lateUpdates) _lateUpdating.emplace_back(component);
}

void Scheduler::WakeNewComponents() {
    while (!_waking.empty()) {
        // Taking the list first lets `Refresh` queue further components without disturbing this
        // loop; the outer loop picks them up.
        for (const auto& component : std::exchange(_waking, {})) {
            if (component) component->Refresh();
        }
    }
}

void Scheduler::StartNewComponents() {
    WakeNewComponents();
    while (!_starting.empty()) {
        for (const auto& component : std::exchange(_starting, {})) {
            // Since being queued, the component may have been destroyed or stopped running.
            if (!component || !component->IsLive() || !component->_running) continue;
            // The flag is set before the call, so `Start` runs once even if the component is
            // queued again.
            if (!std::exchange(component->_started, true)) component->Start();
            WakeNewComponents();
        }
    }
}

void Scheduler::DestroyLater(Node& node) {
    _doomedNodes.emplace_back(node);
}

// Everything that goes is told first and freed afterwards, so a farewell may still use its neighbours.
void Scheduler::CarryOutDestructions() {
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        // Whatever a farewell dooms in turn lands in the emptied lists and goes in the next round.
        const auto nodes = std::exchange(_doomedNodes, {});
        const auto components = std::exchange(_doomedComponents, {});
        for (const auto& component : components) {
            if (component) component->Finish();
        }
        for (const auto& node : nodes) {
            if (node) node->ForEachComponent([](Component& component) { component.Finish(); });
        }
        for (const auto& component : components) {
            if (component) component->Owner().Remove(*component);
        }
        for (const auto& node : nodes) {
            // The detached node is returned as an owning pointer and dropped here, which frees it.
            if (node) node->Detach();
        }
    }
}

void Scheduler::Settle() {
    // Farewells can create components, so starting and destroying repeat until nothing new is
    // queued.
    do {
        StartNewComponents();
        CarryOutDestructions();
    } while (!_waking.empty() || !_starting.empty());
}

void Scheduler::Clear() {
    _calls.clear();
    _routines.clear();
    _tweens.clear();
}

void Scheduler::RunUpdates(std::vector<Ref<Component>>& components, void (Component::*update)()) {
    StartNewComponents();
    std::erase_if(components, [](const auto& component) { return !component; });
    // Indices and a fixed count, because an update may add components and grow the vector; those
    // wait for the next pass.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component._running && component._started && component.IsLive()) (component.*update)();
    }
}

Task Scheduler::AddCall(Component& owner, std::function<void()> action, Component::MethodKey key, float delay,
                        float interval) {
    Task task;
    task._state =
        _calls.emplace_back(new Call{{owner.Life()}, std::move(action), key, _clock.Time() + delay, interval});
    return task;
}

void Scheduler::CancelCalls(const Component& owner, std::optional<Component::MethodKey> key) {
    for (const auto& call : _calls) {
        if (call->owner == owner.Life() && (!key || call->key == *key)) call->ended = true;
    }
}

void Scheduler::RunCalls() {
    std::erase_if(_calls, [](const auto& call) { return !call->IsPending(); });
    // Plain pointers stay valid when an action adds calls: the vector may move, the calls
    // themselves do not.
    std::vector<Call*> due;
    for (const auto& call : _calls) {
        if (_clock.HasReached(call->due)) due.push_back(call.get());
    }
    // Calls due at the same moment run in the order they were added.
    std::ranges::stable_sort(due, {}, &Call::due);
    for (Call* call : due) {
        // An earlier action in this loop may have cancelled this call.
        if (!call->IsPending()) continue;
        // Settled before the action runs, so that an action cancelling its own repeating call is
        // not overruled afterwards.
        call->ended = call->interval <= 0;
        // Missed repeats are not made up one by one. Due at 10 with an interval of 0.5, a call run
        // at 11.2 is next due at 11.2, not 10.5; run at 10.1, it keeps its rhythm with 10.5.
        call->due = std::max(call->due + call->interval, _clock.Time());
        call->action();
        WakeNewComponents();
    }
}

Task Scheduler::AddRoutine(Component& owner, Routine routine) {
    // The copied pointer keeps the entry at hand if the routine starts others and the vector
    // grows. The frame number stops `RunRoutines` from advancing it a second time in this frame.
    const auto running = _routines.emplace_back(new RunningRoutine{{owner.Life()}, std::move(routine), _clock.Frame()});
    // Runs up to the first wait at once, within the caller's call.
    if (running->IsPending() && !running->routine.Advance()) running->ended = true;
    Task task;
    task._state = running;
    return task;
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& running : _routines) {
        if (running->owner == owner.Life()) running->ended = true;
    }
}

void Scheduler::RunRoutines() {
    std::erase_if(_routines, [](const auto& running) { return !running->IsPending(); });
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& running = *_routines[i];
        if (!running.IsPending() || running.lastFrame == _clock.Frame()) continue;
        if (!running.routine.Advance()) running.ended = true;
    }
}

void Scheduler::AddTween(Component& owner, const Tween& tween) {
    tween.Begin(owner.Life(), _clock.Time());
    _tweens.push_back(tween);
}

void Scheduler::KillTweens(const Component& owner) {
    for (const Tween& tween : _tweens) {
        if (tween.IsOwnedBy(owner.Life())) tween.Kill();
    }
}

double Scheduler::SecondsUntilDue() const {
    if (std::ranges::any_of(_tweens, &Tween::IsActive)) return 0;
    return SecondsUntil(false);
}

double Scheduler::SecondsUntilTimer() const {
    return SecondsUntil(true);
}

double Scheduler::SecondsUntil(bool timersOnly) const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& call : _calls) {
        if (call->IsPending()) soonest = std::min(soonest, call->due - _clock.Time());
    }
    for (const auto& running : _routines) {
        if (!running->IsPending()) continue;
        const std::optional<double> due = timersOnly ? running->routine.TimeDue() : running->routine.Due();
        // A condition has no due time, so it counts as `kConditionPace` away, or is left out when
        // only timers matter.
        if (due || !timersOnly) soonest = std::min(soonest, due ? *due - _clock.Time() : kConditionPace);
    }
    // Overdue work counts as due now, not as a negative time.
    return std::max(soonest, 0.0);
}

// Tweens started by a callback on the way get their first step in the same frame, so that nothing flickers.
void Scheduler::RunTweens() {
    StartNewComponents();
    std::erase_if(_tweens, [](const Tween& tween) { return !tween.IsActive(); });
    const auto advance = [this](std::size_t first, std::size_t last) {
        // Advances a copy, since a callback may add a tween and move the vector's elements.
        for (std::size_t i = first; i < last; ++i) Tween(_tweens[i]).AdvanceTo(_clock.Time());
    };
    const std::size_t count = _tweens.size();
    advance(0, count);
    // The size is read again after the first pass, so this covers just the tweens added during it.
    advance(count, _tweens.size());
}

}  // namespace tavik
