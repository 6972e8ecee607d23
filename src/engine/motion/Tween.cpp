/*
 * Plays changes and timelines as a tree of steps that shared handles point to. The builder methods
 * edit a step and hang others below it at set times. Once Begin has set the clock, AdvanceTo adds
 * the time passed and hands the total to the root's Advance, which turns it into local time, plays
 * out loops that are over and goes down through PlayLoop to movers and callbacks. Backward loops
 * go through Pose, which calls nobody back. The root is passed along because its kill flag and
 * owner decide whether the play goes on.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/Log.h"

namespace tavik {
namespace {

/// Durations are summed in single precision; a step this close to its time has reached it.
constexpr double kSlack = 1e-5;
// Infinity carries through the sum in Add, so one endless child makes the timeline around it
// endless too.
constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

struct Tween::Step {
    struct Child {
        double time;
        std::shared_ptr<Step> step;
    };

    // What it is.
    double length = 0;  // of one loop
    std::function<Mover()> begin;
    std::vector<Child> children;  // by starting time
    double joinTime = 0;
    Easing easing;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    double timeScale = 1;
    std::function<void()> onStart, onComplete;

    // How far it has come.
    Mover mover;
    double loop = 0;
    bool started = false;
    bool finished = false;

    // Only on the step that a component plays.
    Lifetime owner;
    double clock = 0;
    double elapsed = 0;
    bool killed = false;

    // The delay counts once, not per loop: a delay of 0.5, a length of 1 and 3 loops give 3.5 s,
    // or 1.75 at time scale 2.
    double Duration() const { return loops == kForever ? kNever : (delay + length * loops) / timeScale; }
    bool IsStopped() const { return killed || !owner.IsLive(); }
    bool RunsBackwards() const { return loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1; }

    void Notify(const std::function<void()>& callback, const Step& root) const {
        if (callback && !root.IsStopped()) callback();
    }

    /// Plays on to `time`, counted on the parent's clock from this step's place there.
    void Advance(double time, const Easing* inherited, const Step& root) {
        time = time * timeScale - delay;
        if (finished || time < -kSlack || root.IsStopped()) return;
        if (easing) inherited = &easing;
        if (!std::exchange(started, true)) {
            Notify(onStart, root);
            // `begin` is given up on its first call, so a step that Reopen has cleared keeps its
            // mover and its first starting value. `onStart` comes earlier and can still change
            // what `begin` reads.
            if (begin) mover = std::exchange(begin, nullptr)();
        }

        const auto loopIsOver = [&] { return time >= (loop + 1) * length - kSlack; };
        // Plays out the loops that this advance has passed and leaves the last one to the code
        // below. With length 1, 3 loops and time 2.5, two are played out and the third stands at
        // 0.5. Without the test for length, an endless tween of no length would never leave here.
        while (length > 0 && loopIsOver() && loop + 1 != loops && !root.IsStopped()) {
            PlayLoop(length, inherited, root);
            ++loop;
            if (!RunsBackwards()) Rewind(inherited, root);
        }
        const bool over = loopIsOver() && loops != kForever;
        // In the first loop nothing is subtracted, as 0 times an infinite length would be NaN.
        PlayLoop(over ? length : std::max(0.0, loop > 0 ? time - loop * length : time), inherited, root);
        if (over && !std::exchange(finished, true)) Notify(onComplete, root);
    }

    void PlayLoop(double time, const Easing* inherited, const Step& root) {
        if (root.IsStopped()) return;
        if (RunsBackwards()) return Pose(length - time, inherited);
        Move(time, inherited);
        for (std::size_t i = 0; i < children.size() && children[i].time <= time + kSlack; ++i) {
            Step& child = *children[i].step;
            // At the loop's end a child gets its own full duration, so rounding in the subtraction
            // cannot leave it just short.
            child.Advance(time < length ? time - children[i].time : child.Duration(), inherited, root);
        }
    }

    void Move(double time, const Easing* inherited) const {
        if (!mover) return;
        const float share = length > 0 ? static_cast<float>(std::clamp(time / length, 0.0, 1.0)) : 1;
        mover(inherited ? (*inherited)(share) : ease::OutQuad(share));
    }

    /// Shows an earlier moment of a loop that has been played, without its callbacks.
    void Pose(double time, const Easing* inherited) const {
        Move(time, inherited);
        // Later children go first, so where two change the same value, the earlier one has the
        // last word. With A from 0 to 1 s and B from 1 to 2 s, time 0.5 puts B at its start and
        // then A halfway; at 1.5, A is over and left alone.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            const Step& step = *child->step;
            const double local = (time - child->time) * step.timeScale - step.delay;
            if (local < step.length) step.Pose(local, step.easing ? &step.easing : inherited);
        }
    }

    /// Readies the next loop, in which every change starts from the value it had the first time.
    void Rewind(const Easing* inherited, const Step& root) {
        if (!root.IsStopped()) Pose(0, inherited);
        Reopen();
    }

    void Reopen() {
        for (const Child& child : children) {
            child.step->started = child.step->finished = false;
            child.step->loop = 0;
            child.step->Reopen();
        }
    }

    void Add(double time, std::shared_ptr<Step> step) {
        if (!step) return;
        length = std::max(length, time + step->Duration());
        // A step goes behind those with the same time, so equal times play in the order of adding.
        children.insert(std::ranges::upper_bound(children, time, {}, &Child::time), {time, std::move(step)});
    }
};

Tween::Tween(float duration, std::function<Mover()> begin) : _step(std::make_shared<Step>()) {
    _step->length = std::max(duration, 0.0f);
    _step->begin = std::move(begin);
}

Tween::Step& Tween::Edit() const {
    if (!_step) log::Fatal("an empty Tween was used");
    return *_step;
}

Tween Tween::Ease(Easing easing) const {
    Edit().easing = std::move(easing);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    Edit().delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
    Edit().loops = count < 0 ? kForever : std::max(count, 1);
    Edit().loopType = type;
    return *this;
}

Tween Tween::TimeScale(float scale) const {
    if (scale > 0) Edit().timeScale = scale;
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    Edit().onStart = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    Edit().onComplete = std::move(callback);
    return *this;
}

Tween Tween::Append(const Tween& step) const {
    // `joinTime` is where the appended step starts: after A of 1 s and AppendInterval(0.5), a Join
    // starts at 1, together with the wait and not after it.
    Edit().joinTime = Edit().length;
    return Join(step);
}

Tween Tween::Join(const Tween& step) const {
    Edit().Add(Edit().joinTime, step._step);
    return *this;
}

Tween Tween::Insert(float time, const Tween& step) const {
    Edit().Add(std::max(time, 0.0f), step._step);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return Append(Wait(seconds));
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    return Append(Call(std::move(callback)));
}

Tween Tween::InsertCallback(float time, std::function<void()> callback) const {
    return Insert(time, Call(std::move(callback)));
}

float Tween::Duration() const {
    return _step ? static_cast<float>(_step->Duration()) : 0;
}

bool Tween::IsActive() const {
    return _step && !_step->finished && !_step->IsStopped();
}

void Tween::Kill() const {
    if (_step) _step->killed = true;
}

void Tween::Complete() const {
    if (!IsActive()) return;
    const std::shared_ptr<Step> step = _step;  // a callback may replace this handle
    // An endless tween has no end to jump to and is just killed.
    if (step->Duration() != kNever) step->Advance(step->Duration(), nullptr, *step);
    step->killed = true;
}

void Tween::Begin(Lifetime owner, double now) const {
    Edit().owner = std::move(owner);
    Edit().clock = now;
}

void Tween::AdvanceTo(double now) const {
    // Begin must have set the clock, or the first advance would leap by the whole of `now`.
    const double passed = now - std::exchange(_step->clock, now);
    if (IsPlaying()) _step->Advance(_step->elapsed += passed, nullptr, *_step);
}

bool Tween::IsOwnedBy(const Lifetime& owner) const {
    return _step->owner == owner;
}

Tween Strand() {
    return Wait(0);
}

Tween Wait(float seconds) {
    return {seconds, nullptr};
}

Tween Call(std::function<void()> callback) {
    return Wait(0).OnComplete(std::move(callback));
}

}  // namespace tavik
