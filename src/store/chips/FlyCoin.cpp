/*
 * Flies one chip from a source to a destination and twitches the icon there as it lands. The
 * container follows the straight way while the content inside it swings out and back, which
 * together make a curve. FlyCoin::Launch resets the coin, plays the timeline from Flight and spins
 * the chip along with it. KillAnimations ends both and hides the chip, after which the spawner can
 * take the coin again.
 */
#include "store/chips/FlyCoin.h"

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/draw/Image.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

constexpr int kSpinFrames = 31;
constexpr float kFlightSeconds = 1.5f;
/// The swing outwards, and the growing and shrinking at the two ends.
constexpr float kTakeOffSeconds = 0.25f;
constexpr float kTwitchTime = 1.3f;
constexpr float kWidestSwing = 200;
constexpr float kSmallScale = 0.6f;
constexpr float kTwitchScale = 1.5f;

/// The unit vector across a way.
Vec2 SideOf(Vec2 way) {
    // Points sideways for a way that is nearly vertical or has no length, where the division by x
    // below would blow up or fail.
    if (way.Length() <= 1e-5f || std::abs(way.x / way.Length()) < 0.01f) return {1, 0};
    // For a way of (3, 4) this is (-4/3, 1), and scaled to length 1 it is (-0.8, 0.6), at a right
    // angle to the way.
    const Vec2 side{-way.y / way.x, 1};
    return side / side.Length();
}

/// Short ways are flown in less time than long ones.
float SpeedFor(float distance) {
    constexpr float kSlowest = 1.4f, kFastest = 2;
    // A distance of 600 gives 0.75 * 1.67 = 1.25. Up to 500 the result stays at 1.5, and from
    // about 714 on at 1.05.
    return 0.75f * (distance > 0 ? std::clamp(1000 / distance, kSlowest, kFastest) : kFastest);
}

}  // namespace

void EndChipAnim::PlayTwitch(const Node& destination) {
    const Rect place = destination.WorldRect();
    MainContentRect->SetPosition(WithZ(place.Center()));
    // The place is measured in world units, so dividing by the scale gives the local size: 120
    // wide at a scale of 2 becomes 60.
    ContentEndRect->SetSize(place.Size() / MainContentRect->WorldScale().x).SetLocalScale(1);
    Image->SetActive(true);
    _sequence = Play(Chain(Scale(ContentEndRect, kTwitchScale, 0.1f), Scale(ContentEndRect, 1, 0.2f),
                           Activate(Image->Owner(), false))
                         .Ease(ease::Linear));
}

void EndChipAnim::OnDisable() {
    KillAnimations();
    Image->SetActive(false);
}

void FlyCoin::Launch(const FlyCoinArgs& args) {
    KillAnimations();
    if (!args.RootRect || !args.SourcePos || !args.DestinationPos) return;
    ContainerRect->SetParent(*args.RootRect);
    // Checked after the change of parent, since the new parent decides whether the coin is active
    // in the hierarchy.
    if (!Owner().IsActiveInHierarchy()) return;

    // Has to come before Flight, which measures the way from the container's position.
    ContainerRect->SetPosition(WithZ(args.SourcePos->WorldRect().Center())).SetLocalScale(kSmallScale * args.Scale);
    ContentRect->SetLocalPosition({});
    Image->SetColor(kWhite).SetActive(true);
    _sequence =
        Play(Flight(args).OnStart([this] { StartRoutine(SpinFrames()); }).OnComplete([this] { KillAnimations(); }));
}

void FlyCoin::KillAnimations() {
    _sequence.Kill();
    StopAllRoutines();
    Image->SetActive(false);
}

Tween FlyCoin::Flight(const FlyCoinArgs& args) {
    const Vec3 end = WithZ(args.DestinationPos->WorldRect().Center());
    const Vec2 way = (args.RootRect->ToLocal(end) - ContainerRect->LocalPosition()).XY();
    const Vec3 swing = WithZ(SideOf(way) * App().Dice().Range(-kWidestSwing, kWidestSwing));
    const float landing = kFlightSeconds - kTakeOffSeconds;
    // The destination can disappear during the flight, so the Ref is checked again on landing.
    const auto twitch = [this, destination = args.DestinationPos] {
        if (destination) EndChipAnim->PlayTwitch(*destination);
    };

    // Before scaling, the swing peaks at 0.25 seconds, the shrinking starts at 1.25, the twitch at
    // 1.3, and the flight ends at 1.5. Over a distance of 600 with the default TimeScale it runs
    // 1.25 * 1.8 = 2.25 times as fast, in about 0.67 seconds.
    return Strand()
        .Insert(args.Delay, Move(ContainerRect, end, kFlightSeconds))
        .Insert(args.Delay, Chain(LocalMove(ContentRect, swing, kTakeOffSeconds).Ease(ease::OutQuad),
                                  LocalMove(ContentRect, {}, landing).Ease(ease::InQuad)))
        .Insert(args.Delay, Scale(ContainerRect, args.Scale, kTakeOffSeconds))
        .Insert(args.Delay + landing, Scale(ContainerRect, kSmallScale * args.Scale, kTakeOffSeconds))
        .InsertCallback(args.Delay + kTwitchTime, twitch)
        .Ease(ease::Linear)
        .TimeScale(SpeedFor(way.Length()) * args.TimeScale);
}

Routine FlyCoin::SpinFrames() {
    int frame = App().Dice().Range(0, kSpinFrames);
    // Stepping by 30 modulo 31 goes one frame back, as from 5 to 35 % 31 = 4, so the chip can spin
    // either way without a negative index.
    const int step = App().Dice().Range(0, 2) == 0 ? 1 : kSpinFrames - 1;
    // Has no end of its own; KillAnimations stops it.
    for (;; frame = (frame + step) % kSpinFrames) {
        Image->SetSprite(Sprite::Art(fmt::format("chips/chips_rot_000{:02}", frame)));
        co_await NextFrame{};
    }
}

}  // namespace tavik
