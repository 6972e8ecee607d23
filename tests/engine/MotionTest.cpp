/*
 * Drives tweens, sequences, clips and animators through simulated time and compares where the node
 * stands at chosen moments. The fixture's app owns the node that is moved and the component that
 * plays the motions. Time adds up within a test, so the expected values depend on the steps taken
 * before them.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Clip.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

struct Motion : testing::Test {
    // Moves the clock on before it reads, so two calls in a row give different moments. Rounding
    // to hundredths lets the tests compare floats exactly.
    float XAfter(double seconds) {
        app.StepFor(seconds);
        return std::round(node.Position().x * 100) / 100;
    }

    Application app;
    Node& node = app.Root().AddChild();
    Component& player = node.Add<Component>();
};

TEST_F(Motion, StepsStartFromWhereTheLastOneEndedAndInheritTheEasing) {
    int completions = 0;
    // The move right takes second 0 to 1, the pause 1 to 2, and the move back 2 to 3. The joined
    // vertical move starts with the move back and lasts until 4, which sets the duration.
    const Tween tween = player.NewSequence()
                            .Append(MoveX(node, 100, 1).Ease(ease::OutQuad))
                            .AppendInterval(1)
                            .Append(MoveX(node, 0, 1))
                            .Join(MoveY(node, 10, 2))
                            .Ease(ease::Linear)
                            .OnComplete([&] { ++completions; });
    EXPECT_EQ(tween.Duration(), 4);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75. At 2.25 seconds the way back, linear by
    // inheritance, has covered a quarter from 100, which is 75 again.
    EXPECT_EQ(XAfter(0.5), 75);
    EXPECT_EQ(XAfter(1.75), 75);
    EXPECT_EQ(XAfter(1.75), 0);
    EXPECT_EQ(node.Position().y, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(Motion, LoopsDelayAndTimeScale) {
    int laps = 0;
    // At double speed the first half second uses up the delay of 1. Another 0.75 adds 1.5 tween
    // seconds, which is one lap and half of the next, so x is 50.
    player.Play(Chain(MoveX(node, 100, 1), Call([&] { ++laps; })).Ease(ease::Linear).Delay(1).Loops(3).TimeScale(2));
    EXPECT_EQ(XAfter(0.5), 0);
    EXPECT_EQ(XAfter(0.75), 50);
    EXPECT_EQ(XAfter(5), 100);
    EXPECT_EQ(laps, 3);

    // One lap lasts 2 seconds and every second lap runs backwards. At 2.5 the way from 40 back to
    // 0 is half done, at 3.75 the lap stands at its 0.25 mark, and at 4.5 a forward lap is at 0.5.
    player.Play(Chain(MoveX(node, 0, 1), MoveX(node, 40, 1)).Ease(ease::Linear).Loops(Tween::kForever, LoopType::Yoyo));
    EXPECT_EQ(XAfter(2.5), 20);
    EXPECT_EQ(XAfter(1.25), 75);
    EXPECT_EQ(XAfter(0.75), 50);
}

TEST_F(Motion, ASequenceReplacedFromItsOwnCallbackGoesNoFurther) {
    Sequence sequence;
    sequence = player.NewSequence()
                   .AppendCallback([&] { sequence = player.Play(MoveX(node, 7, 0.1f)); })
                   .Append(MoveY(node, 100, 0))
                   .OnComplete([] { ADD_FAILURE(); });
    EXPECT_EQ(XAfter(1), 7);
    EXPECT_EQ(node.Position().y, 0);
}

TEST_F(Motion, ATweenOutlivesItsTargetHarmlessly) {
    Node& target = app.Root().AddChild();
    bool completed = false;
    // The target goes at 0.5, halfway through the first scaling, so the second one starts with no
    // target at all. The chain must still run its full 2 seconds and complete.
    player.Play(Chain(Scale(target, 2, 1), Scale(target, 3, 1)).OnComplete([&] { completed = true; }));
    app.StepFor(0.5);
    target.Destroy();
    app.StepFor(1.5);
    EXPECT_TRUE(completed);
}

TEST_F(Motion, AClipMovesNamedChildrenAndRaisesItsEvents) {
    Node& slot = node.AddChild("Slot");
    bool ended = false;
    Clip clip;
    // The empty name stands for the node that owns the player. "Missing" matches no child and must
    // not disturb the other tracks. The event at 4 lies past the last key at 3, so the clip has to
    // run on to reach it.
    clip.Animate("", {{1, 0}, {2, 80}}, Clip::LocalX)
        .Animate("Missing", {{0, 1}}, Clip::LocalY)
        .AnimateRotation("Slot", {{0, {}}, {3, {0, 0, -90}}})
        .AddEvent(4, [&] { ended = true; });
    auto& clips = node.Add<ClipPlayer>();
    clips.AddClip("sweep", clip);
    clips.Play("sweep");

    EXPECT_EQ(XAfter(1.5), 40);
    // Halfway to -90 is -45, which is read back as 315.
    EXPECT_NEAR(slot.LocalEulerAngles().z, 315, 0.01);
    EXPECT_FALSE(ended);
    EXPECT_EQ(XAfter(2.5), 80);
    EXPECT_TRUE(ended);
}

TEST_F(Motion, AnAnimatorFollowsParametersAndUsesUpTriggers) {
    auto& animator = node.Add<Animator>()
                         .State("Rest")
                         .State("Hop", [&] { return MoveX(node, node.Position().x + 10, 1); })
                         .State("Gone")
                         .OnTrigger("Rest", "hop", "Hop")
                         .Then("Hop", "Rest")
                         .When(Animator::kAnyState, "hidden", true, "Gone");
    animator.SetTrigger("hop");
    // Five seconds leave room for several hops of one second. Ending at 10 shows that the trigger
    // was used up by the first.
    EXPECT_EQ(XAfter(5), 10);
    EXPECT_EQ(animator.CurrentState(), "Rest");
    animator.SetBool("hidden", true);
    // A step of no length is enough for a condition to be looked at.
    app.Step(0);
    EXPECT_EQ(animator.CurrentState(), "Gone");
}

}  // namespace
}  // namespace tavik
