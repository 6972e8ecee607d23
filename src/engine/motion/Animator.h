#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

/// A small state machine in which every state plays a motion and named parameters lead from one state to the next.
/// It runs while it is enabled, and starts over in its first state each time it is.
///
///     animator.State("Hidden", [=] { return Fade(group, 0, 0.2f); })
///         .State("Shown", [=] { return Fade(group, 1, 0.2f); })
///         .When("Hidden", "visible", true, "Shown")
///         .When("Shown", "visible", false, "Hidden");
class Animator : public Component {
public:
    /// As the source of a transition: whichever state is current, other than its target.
    static constexpr const char* kAnyState = "";

    /// `motion` is asked for a new tween each time the state is entered; without one, the state just rests.
    Animator& State(std::string name, std::function<Tween()> motion = {});
    Animator& When(std::string from, std::string parameter, bool value, std::string to);
    /// Taken when the trigger is set, which uses the trigger up.
    Animator& OnTrigger(std::string from, std::string trigger, std::string to);
    /// Taken when the motion of `from` is over.
    Animator& Then(std::string from, std::string to);

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const { return _raised.contains(parameter); }
    void SetTrigger(std::string_view trigger) { SetBool(trigger, true); }
    void ResetTrigger(std::string_view trigger) { SetBool(trigger, false); }

    void Enter(std::string_view state);
    const std::string& CurrentState() const { return _current; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override { _motion.Kill(); }

private:
    enum class Cause { IsTrue, IsFalse, Trigger, MotionOver };
    struct Transition {
        std::string from, to;
        Cause cause;
        std::string parameter;
    };

    bool IsDue(const Transition& transition) const;

    std::vector<std::pair<std::string, std::function<Tween()>>> _states;
    std::vector<Transition> _transitions;
    std::set<std::string, std::less<>> _raised;
    std::string _current;
    Sequence _motion;
};

}  // namespace tavik
