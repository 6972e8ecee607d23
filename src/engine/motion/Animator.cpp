/*
 * Steps through named states, taking at most one transition in each Update and starting the motion
 * of the state it enters. Booleans and triggers live in the same set of raised names; a trigger
 * differs only in being lowered when its transition is taken. Transitions are tried in the order
 * in which they were added, so earlier ones have priority.
 */
#include "engine/motion/Animator.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Node.h"

namespace tavik {

Animator& Animator::State(std::string name, std::function<Tween()> motion) {
    _states.emplace_back(std::move(name), std::move(motion));
    return *this;
}

Animator& Animator::When(std::string from, std::string parameter, bool value, std::string to) {
    _transitions.push_back(
        {std::move(from), std::move(to), value ? Cause::IsTrue : Cause::IsFalse, std::move(parameter)});
    return *this;
}

Animator& Animator::OnTrigger(std::string from, std::string trigger, std::string to) {
    _transitions.push_back({std::move(from), std::move(to), Cause::Trigger, std::move(trigger)});
    return *this;
}

Animator& Animator::Then(std::string from, std::string to) {
    _transitions.push_back({std::move(from), std::move(to), Cause::MotionOver});
    return *this;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (value) {
        _raised.emplace(parameter);
    } else {
        _raised.erase(std::string(parameter));
    }
}

void Animator::Enter(std::string_view state) {
    const auto found = std::ranges::find_if(_states, [state](const auto& entry) { return entry.first == state; });
    // An unknown name leaves the current state and its motion as they were.
    if (found == _states.end()) return log::Error("{} has no state \"{}\"", Owner().Path(), state);
    const auto& [name, motion] = *found;
    _current = name;
    _motion = motion ? Play(motion()) : Tween();
}

void Animator::OnEnable() {
    // Raised parameters outlast a disabling, so one that is still set can lead away from the first
    // state again at the next Update.
    if (!_states.empty()) Enter(_states.front().first);
}

void Animator::Update() {
    const auto due = std::ranges::find_if(_transitions, [this](const auto& transition) { return IsDue(transition); });
    if (due == _transitions.end()) return;
    // Lowered before the next state is entered, so one setting leads to one transition. A trigger
    // that no transition is waiting for stays raised until one is.
    if (due->cause == Cause::Trigger) ResetTrigger(due->parameter);
    Enter(due->to);
}

bool Animator::IsDue(const Transition& transition) const {
    // Excluding the target keeps a transition from any state from entering it anew in every Update
    // while its parameter stays raised.
    if (transition.from == kAnyState ? transition.to == _current : transition.from != _current) return false;
    switch (transition.cause) {
        case Cause::MotionOver: return !_motion.IsActive();
        case Cause::IsFalse: return !GetBool(transition.parameter);
        default: return GetBool(transition.parameter);
    }
}

}  // namespace tavik
