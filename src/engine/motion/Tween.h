#pragma once

#include <functional>
#include <memory>

#include "base/Object.h"
#include "engine/motion/Curve.h"

namespace tavik {

enum class LoopType { Restart, Yoyo };

/// A change over time, or a timeline of such changes. It does nothing until a component plays it:
///
///     Play(Scale(badge, 1.2f, 0.1f).Loops(2, LoopType::Yoyo));
///     _sequence = NewSequence()
///                     .Join(Chain(MoveX(card, 30, 0.16f), Wait(0.1f), MoveX(card, 0, 0.3f)).Ease(ease::Smooth))
///                     .InsertCallback(0.08f, [this] { PlaySound("take"); })
///                     .OnComplete([this] { Land(); });
///
/// A change starts from the value that it finds when its time comes. This class is a handle: copies share one tween.
/// The makers of the usual changes are in Tweens.h.
class Tween {
public:
    /// Moves a value to the given share of its way.
    using Mover = std::function<void(float)>;
    static constexpr int kForever = -1;

    /// No tween: not playing, and killing it does nothing.
    Tween() = default;
    /// A change whose `begin` reads the starting value and returns the mover, or nothing if the target is gone.
    Tween(float duration, std::function<Mover()> begin);

    /// Out-quad unless set. On a timeline, it is the easing of every change inside that names none.
    Tween Ease(Easing easing) const;
    Tween Delay(float seconds) const;
    /// A tween that loops for ever never lets the timeline around it end.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// 2 plays twice as fast, the delay included.
    Tween TimeScale(float scale) const;
    Tween OnStart(std::function<void()> callback) const;
    /// Not called for a tween that is killed.
    Tween OnComplete(std::function<void()> callback) const;

    /// Adds a step at the end of the timeline. A step's own settings must be made before it is added.
    Tween Append(const Tween& step) const;
    /// Adds a step that starts together with the one appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(float time, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(float time, std::function<void()> callback) const;

    /// Seconds from being played to the end, with delay, loops and time scale.
    float Duration() const;
    /// Played, and neither over nor killed.
    bool IsActive() const;
    /// The same as `IsActive`: nothing pauses a tween.
    bool IsPlaying() const { return IsActive(); }
    /// Stops it where it stands.
    void Kill() const;
    /// Jumps to the end, with every callback on the way.
    void Complete() const;

private:
    friend class Scheduler;
    struct Step;

    void Begin(Lifetime owner, double now) const;
    void AdvanceTo(double now) const;
    bool IsOwnedBy(const Lifetime& owner) const;
    Step& Edit() const;

    std::shared_ptr<Step> _step;
};

/// Holds the one tween that its owner runs at a time: it is killed when replaced or destroyed.
class Sequence : public Tween {
public:
    Sequence() = default;
    Sequence(Sequence&&) = default;
    ~Sequence() { Kill(); }

    Sequence& operator=(Tween tween) {
        Kill();
        Tween::operator=(std::move(tween));
        return *this;
    }
};

/// An empty timeline, to be filled and put into another.
Tween Strand();
Tween Wait(float seconds);
Tween Call(std::function<void()> callback);

/// One after the other.
template <class... Steps>
Tween Chain(const Steps&... steps) {
    const Tween strand = Strand();
    (strand.Append(steps), ...);
    return strand;
}

/// All at once.
template <class... Steps>
Tween Together(const Steps&... steps) {
    const Tween strand = Strand();
    (strand.Join(steps), ...);
    return strand;
}

}  // namespace tavik
