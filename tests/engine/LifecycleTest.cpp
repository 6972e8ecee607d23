/*
 * Follows components from waking to destruction through a diary that they write themselves. Each
 * test acts on a small tree, steps the application by hand and compares what was written since the
 * last look. Most changes wait for a step, so the order of acting, stepping and reading is what is
 * tested. The same tree serves for delayed calls, routines, time, scenes and requests for drawing;
 * the last test checks where nodes are placed.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

/// Writes down everything that happens to it.
struct Diarist : Component {
    // Keeps a reference, because the diary is still read after the component is gone.
    explicit Diarist(std::string& diary) : Diary(diary) {}

    void Awake() override { Diary += "awake "; }
    void OnEnable() override { Diary += "enable "; }
    void Start() override { Diary += "start "; }
    void OnDisable() override { Diary += "disable "; }
    void OnDestroy() override { Diary += "destroy "; }
    void Ring() { Diary += "ring "; }
    void Knock() { Diary += "knock "; }

    Routine Nap() {
        co_await Seconds{0.5f};
        Diary += "woke ";
    }
    // Runs another routine inside itself and goes on only when that has ended.
    Routine Day() {
        Diary += "dawn ";
        co_await Nap();
        co_await NextFrame{};
        Diary += "dusk ";
    }
    Routine Watch() {
        co_await Until{[this] { return Seen; }};
        Diary += "seen ";
    }

    bool Seen = false;

    std::string& Diary;
};

struct Lifecycle : testing::Test {
    // Empties the diary as it is read, so every check sees only what is new.
    std::string Heard() { return std::exchange(diary, {}); }

    // Declared before the application and so destroyed after it, since components may still write
    // while the application is torn down.
    std::string diary;
    Application app;
    Node& node = app.Root().AddChild();
    Diarist& diarist = node.AddChild().Add<Diarist>(diary);
};

TEST_F(Lifecycle, NotificationsWaitForWiringAndFollowTheParent) {
    EXPECT_EQ(Heard(), "");
    app.Step(0);
    EXPECT_EQ(Heard(), "awake enable start ");
    // Switching the parent off and on tells the child at once, without a step, and neither awake
    // nor start comes a second time.
    node.SetActive(false).SetActive(true);
    EXPECT_EQ(Heard(), "disable enable ");

    const Ref<Diarist> ref = diarist;
    node.Destroy();
    // Destruction waits for the next step, so the reference still holds here.
    EXPECT_TRUE(ref);
    app.Step(0);
    EXPECT_EQ(Heard(), "disable destroy ");
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, NothingOfADestroyedComponentFires) {
    app.Step(0);
    Event<> event;
    const Callback<> reply{diarist, &Diarist::Ring};
    event.Subscribe(diarist, &Diarist::Ring);
    diarist.Invoke(&Diarist::Ring, 0);
    diarist.StartRoutine(diarist.Nap());
    diarist.Play(Call([&] { diary += "tween "; }));
    Heard();

    node.Destroy();
    // The first round fires the event and the callback before any step, while the component is
    // marked but not yet gone. They must be silent even then.
    for (int second = 0; second < 2; ++second) {
        event.Raise();
        reply();
        app.StepFor(1);
    }
    EXPECT_EQ(Heard(), "disable destroy ");
}

TEST_F(Lifecycle, DelayedCallsRunByTimeAndCanBeCancelledByMethod) {
    app.Step(0);
    Heard();
    diarist.Invoke(&Diarist::Ring, 0.2f);
    diarist.Invoke(&Diarist::Knock, 0.1f);
    // Both calls fall due in this one step. They run by their times, 0.1 before 0.2, and not in
    // the order in which they were asked for.
    app.Step(0.3);
    EXPECT_EQ(Heard(), "knock ring ");

    diarist.InvokeRepeating(&Diarist::Ring, 0.5f, 1);
    diarist.Invoke(&Diarist::Knock, 1);
    diarist.CancelInvoke(&Diarist::Knock);
    // The repeating call comes first after 0.5 and then every second, so two seconds hold it
    // twice, at 0.5 and 1.5.
    app.StepFor(2);
    EXPECT_EQ(Heard(), "ring ring ");
}

TEST_F(Lifecycle, RoutinesNestAndStopWithTheirNode) {
    app.Step(0);
    Heard();
    const Task day = diarist.StartRoutine(diarist.Day());
    app.StepFor(0.5);
    EXPECT_EQ(Heard(), "dawn woke ");
    // A step of no length is still a frame, which is all that the routine is waiting for.
    app.Step(0);
    EXPECT_EQ(Heard(), "dusk ");
    EXPECT_FALSE(day.IsPending());

    diarist.StartRoutine(diarist.Nap());
    // Switching off ends the nap for good; switching on again does not resume it.
    node.SetActive(false).SetActive(true);
    app.StepFor(1);
    EXPECT_EQ(Heard(), "disable enable ");
}

TEST_F(Lifecycle, ALoopAtRestIsToldWhenTheNextFrameHasSomethingToDo) {
    constexpr double kNothing = std::numeric_limits<double>::infinity();
    app.Step(0);
    EXPECT_EQ(app.SecondsUntilDue(), kNothing);

    diarist.Invoke(&Diarist::Ring, 2);
    diarist.StartRoutine(diarist.Day());
    EXPECT_DOUBLE_EQ(app.SecondsUntilDue(), 0.5);  // the nap within the day
    app.Step(0.3);
    EXPECT_NEAR(app.SecondsUntilDue(), 0.2, 1e-6);
    app.Step(0.2);
    EXPECT_EQ(app.SecondsUntilDue(), 0);  // the day waits for the next frame
    app.Step(0);
    EXPECT_EQ(Heard(), "awake enable start dawn woke dusk ");
    // The call was asked for after 2 seconds and 0.5 have passed.
    EXPECT_NEAR(app.SecondsUntilDue(), 1.5, 1e-6);

    // A condition is asked at a steady pace, a tween moves every frame, and a wake asked for lasts one frame.
    diarist.StartRoutine(diarist.Watch());
    EXPECT_EQ(app.SecondsUntilDue(), Scheduler::kConditionPace);
    diarist.Seen = true;
    app.Step(0);
    diarist.Play(Count(0, 1, 1, [](float) {}));
    EXPECT_EQ(app.SecondsUntilDue(), 0);
    // Long enough for the tween to end and for the call with 1.5 seconds left, so only the wake
    // asked for next remains.
    app.StepFor(1.6);
    app.WakeWithin(0.25);
    EXPECT_DOUBLE_EQ(app.SecondsUntilDue(), 0.25);
    app.Step(0);
    EXPECT_EQ(app.SecondsUntilDue(), kNothing);
    EXPECT_EQ(Heard(), "seen ring ");
}

TEST_F(Lifecycle, ARestGoesByInFullWhereAStallIsCutShort) {
    app.Step(0);
    diarist.Invoke(&Diarist::Ring, 5);
    app.Step(5);  // a stall: the game slows down rather than skip
    EXPECT_DOUBLE_EQ(app.Time().Time(), Clock::kLongestFrame);
    EXPECT_DOUBLE_EQ(app.Time().RealTime(), 5);

    // A rest until the call was due that overslept by two seconds, and one that input cut short.
    const double due = app.SecondsUntilDue();
    // The second argument is the rest that was meant. It counts in full, and the two seconds
    // beyond it are cut to one longest frame: with the stall before, that makes 5 plus one longest
    // frame.
    app.Step(due + 2, due);
    EXPECT_NEAR(app.Time().Time(), 5 + Clock::kLongestFrame, 1e-9);
    // Woken after 0.1 of a rest of 4, so only the 0.1 that really passed is added.
    app.Step(0.1, 4);
    EXPECT_NEAR(app.Time().Time(), 5.1 + Clock::kLongestFrame, 1e-9);
    EXPECT_EQ(Heard(), "awake enable start ring ");
}

TEST_F(Lifecycle, ASceneChangeSparesOnlyWhatIsKept) {
    const Ref<Node> parent = node;
    // Only the child is kept. Its parent goes with the old scene, and the child is neither
    // disabled nor destroyed along with it.
    diarist.Owner().KeepAcrossScenes();
    app.AddScene("next", [](Node& root) { root.AddChild("Fresh"); });
    app.LoadScene("next");
    app.Step(0);
    EXPECT_FALSE(parent);
    EXPECT_TRUE(app.Root().Find("next/Fresh"));
    EXPECT_EQ(Heard(), "awake enable start ");
}

TEST_F(Lifecycle, OnlyAVisibleChangeAsksForDrawing) {
    Node& hidden = node.AddChild().SetActive(false);
    app.Step(0);
    app.TakeNeedsDrawing();

    // Neither change can be seen: one is on a node that is switched off, the other sets the scale
    // that the node already has.
    hidden.SetLocalScale(2);
    node.SetLocalScale(1);
    app.StepFor(1);
    EXPECT_FALSE(app.TakeNeedsDrawing());
    node.SetLocalScale(2);
    EXPECT_TRUE(app.TakeNeedsDrawing());
}

TEST(Placement, AnchorsFollowTheParentAndReparentingKeepsTheWorldPose) {
    Application app;
    Node& panel = app.Root().AddChild().SetSize({200, 100});
    Node& corner = panel.AddChild().Place(align::TopRight, {-10, -10}, {20, 20});
    Node& inset = panel.AddChild().Stretch(10, 20, 30, 40);
    // The panel's top right corner is at (100, 50). The offset puts the node's own top right
    // corner at (90, 40), and its size of 20 gives 70 and 20. At a width of 400 the edge moves to
    // 200, and the node by 100 with it.
    EXPECT_EQ(corner.WorldRect(), (Rect{70, 20, 20, 20}));
    panel.SetSize({400, 100});
    EXPECT_EQ(corner.WorldRect(), (Rect{170, 20, 20, 20}));
    // The insets are left 10, top 20, right 30 and bottom 40: the width is 400 - 10 - 30 = 360,
    // the height 100 - 20 - 40 = 40, and the lower edge -50 + 40 = -10.
    EXPECT_EQ(inset.WorldRect(), (Rect{-190, -10, 360, 40}));

    Node& turned = app.Root().AddChild().SetLocalEulerAngles({0, 180, 90}).SetLocalScale(2).SetPosition({5, 6, 7});
    corner.SetParent(turned);
    // The pose in the world stays as it was, with the position being the top right corner at (200
    // - 10, 50 - 10). The local scale becomes a half to make up for the new parent's 2.
    EXPECT_LT((corner.Position() - Vec3{190, 40, 0}).Length(), 1e-3);
    EXPECT_EQ(corner.EulerAngles(), Vec3{});
    EXPECT_EQ(corner.LocalScale().x, 0.5f);
}

}  // namespace
}  // namespace tavik
