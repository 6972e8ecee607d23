#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tavik {

class Node;
class Routine;
class Tween;

/// A handle on a delayed call or a routine. Letting go of the handle does not cancel anything.
class Task {
public:
    Task() = default;

    void Cancel();
    /// Neither finished nor cancelled.
    bool IsPending() const;

private:
    friend class Scheduler;
    struct State;
    std::weak_ptr<State> _state;
};

/// A piece of behaviour on a node. Its delayed calls, routines, tweens, subscriptions and callbacks end with it.
///
/// A new component is left alone until whoever added it has wired its fields: `Awake` and `OnEnable` come when the
/// scene is built, when its node is activated or woken, or else before the frame goes on to its next phase.
class Component : public Object {
public:
    Node& Owner() const { return *_owner; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Activates or deactivates the whole node.
    void SetActive(bool active) const;
    /// Removes this component at the end of the frame; the node stays.
    void Destroy();

    /// Calls a method of this component, or any function, after `delay` seconds: in a later frame, active or not.
    template <class Action>
    Task Invoke(Action action, float delay) {
        return InvokeRepeating(std::move(action), delay, 0);
    }
    template <class Action>
    Task InvokeRepeating(Action action, float delay, float interval) {
        if constexpr (std::is_member_function_pointer_v<Action>) {
            return Schedule(BindMethod(action), KeyOf(action), delay, interval);
        } else {
            return Schedule(std::move(action), {}, delay, interval);
        }
    }
    /// Cancels every delayed call of this component, or those of one method.
    void CancelInvoke();
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelCalls(KeyOf(method));
    }

    /// Runs the routine up to its first wait at once. It also stops when the node is deactivated.
    Task StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Starts a tween from the next tween phase on, active or not; steps may be added to it until then.
    Tween Play(Tween tween);
    /// `Play(Strand())`
    Tween NewSequence();
    void KillTweens();

    /// On being added to its node, before any field is wired.
    virtual void OnAdded() {}
    /// Once, when the node is first active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, while enabled and before the first `Update`.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has been awake. The nodes destroyed with it can still be reached.
    virtual void OnDestroy() {}
    /// See `Node::SendMessage`.
    virtual void OnMessage(std::string_view /*message*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scheduler;

    /// The bytes of a pointer to a method, which name its delayed calls.
    struct MethodKey {
        unsigned char bytes[sizeof(void(Component::*)())]{};
        bool operator==(const MethodKey&) const = default;
    };
    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.bytes, &method, sizeof method);
        return key;
    }
    template <class T, class Method>
    std::function<void()> BindMethod(Method T::*method) {
        return [self = static_cast<T*>(this), method] { (self->*method)(); };
    }
    Task Schedule(std::function<void()> action, MethodKey key, float delay, float interval);
    void CancelCalls(MethodKey key);

    /// Sends whichever of `Awake`, `OnEnable` and `OnDisable` are due.
    void Refresh();
    /// Sends `OnDisable` and `OnDestroy` if they are due.
    void Finish();

    Node* _owner = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;  // between OnEnable and OnDisable
    bool _started = false;
    bool _hasRoutines = false;
};

}  // namespace tavik
