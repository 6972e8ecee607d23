/*
 * Turns changes in a component's own switch and its node's activity into `Awake`, `OnEnable`,
 * `OnDisable` and `OnDestroy`, and hands its delayed calls, routines and tweens to the
 * application's scheduler. `Refresh` compares the present state with flags of what has already
 * been sent, so calling it again without a change sends nothing. `Finish` sends what is still owed
 * at the end.
 */
#include "engine/Component.h"

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace tavik {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) return;
    if (_owner->IsActiveInHierarchy()) _owner->_app.InvalidateLayout();
    // Before `Awake` the setting is only stored, so whoever adds a component can disable it
    // without `OnEnable` ever being sent.
    if (_awake) Refresh();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _owner->IsActiveInHierarchy();
}

void Component::SetActive(bool active) const {
    _owner->SetActive(active);
}

void Component::Destroy() {
    if (!IsLive()) return;
    Retire();
    _owner->_app.Schedule().DestroyLater(*this);
}

Task Component::Schedule(std::function<void()> action, MethodKey key, float delay, float interval) {
    return _owner->_app.Schedule().AddCall(*this, std::move(action), key, delay, interval);
}

void Component::CancelInvoke() {
    _owner->_app.Schedule().CancelCalls(*this, std::nullopt);
}

void Component::CancelCalls(MethodKey key) {
    _owner->_app.Schedule().CancelCalls(*this, key);
}

Task Component::StartRoutine(Routine routine) {
    _hasRoutines = true;
    return _owner->_app.Schedule().AddRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) _owner->_app.Schedule().StopRoutines(*this);
}

Tween Component::Play(Tween tween) {
    _owner->_app.Schedule().AddTween(*this, tween);
    return tween;
}

Tween Component::NewSequence() {
    return Play(Strand());
}

void Component::KillTweens() {
    _owner->_app.Schedule().KillTweens(*this);
}

void Component::Refresh() {
    if (!_awake) {
        if (!IsLive() || !_owner->IsActiveInHierarchy()) return;
        // Set before the call, so a `Refresh` reached from within `Awake` does not send it twice.
        _awake = true;
        Awake();
    }
    // Worked out after `Awake`, which may itself have disabled or destroyed the component.
    const bool running = IsLive() && IsActiveAndEnabled();
    if (std::exchange(_running, running) == running) return;
    if (!running) return OnDisable();
    if (!_started) _owner->_app.Schedule().StartLater(*this);
    OnEnable();
}

void Component::Finish() {
    if (std::exchange(_running, false)) OnDisable();
    if (std::exchange(_awake, false)) OnDestroy();
}

}  // namespace tavik
