/*
 * Checks that work falling due between two frames is done before the painting, on the real clock.
 * A component notes its delayed calls and routines in a diary, while the frame loop really sleeps
 * and passes the time gone by to the application. Since machines differ in speed, times are
 * checked with wide bounds and the diary gives the exact order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/FrameSteps.h"
#include "engine/Node.h"
#include "engine/Routine.h"

namespace tavik {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;
using Span = std::chrono::duration<double>;

struct Sleeper : Component {
    void Ring() { Diary += "ring "; }
    // Waits first for a time and then for a frame, so the diary shows which of the two a step in
    // between has ended.
    Routine Nap(float seconds) {
        co_await Seconds{seconds};
        Diary += "woke ";
        co_await NextFrame{};
        Diary += "next ";
    }

    std::string Diary;
};

/// A frame loop on the real clock whose waits end only with time.
struct FrameStepsTest : testing::Test {
    Application app;
    Sleeper& sleeper = app.Root().AddChild().Add<Sleeper>();
    // Declared before the loop below, whose second function reads and moves it at every step.
    Steady::time_point stepped = Steady::now();
    FrameSteps steps{[](double seconds) {
                         std::this_thread::sleep_for(Span(seconds));
                         return false;
                     },
                     [this] {
                         // The clock is read once and serves as the end of this step and the start
                         // of the next, so no time is lost between them.
                         const Steady::time_point now = Steady::now();
                         app.Step(Span(now - std::exchange(stepped, now)).count());
                     }};
};

TEST_F(FrameStepsTest, WhatFallsDueBeforeThePaintingIsTakenThenAndNoSooner) {
    // Brings the time up to date, so that the delays below count from here and not from when the
    // fixture was built.
    steps.Step();
    const Steady::time_point asked = stepped;
    sleeper.Invoke(&Sleeper::Ring, 0.03f);
    sleeper.StartRoutine(sleeper.Nap(0.06f));
    sleeper.Invoke(&Sleeper::Ring, 30);

    const Steady::time_point began = Steady::now();
    // Two steps, or one when a slow machine wakes only after both are due.
    EXPECT_GE(steps.TakeUntil(app, began, began + 5s), 1);
    EXPECT_EQ(sleeper.Diary, "ring woke ") << "a wait for the next frame lasts until the frame is painted";
    EXPECT_GE(Span(Steady::now() - asked).count(), 0.06) << "a pause lasts as long as it was asked to";
    // The call at 30 seconds lies past the limit of five, so there is nothing to wait for and the
    // call returns early.
    EXPECT_LT(Steady::now() - began, 3s) << "nothing more was due before the painting, so it came at once";

    const Steady::time_point later = Steady::now();
    // The routine is still waiting for its frame, and that does not count as due work.
    EXPECT_EQ(steps.TakeUntil(app, later, later + 5s), 0);
    EXPECT_EQ(sleeper.Diary, "ring woke ");
}

TEST_F(FrameStepsTest, AStepThatWouldHoldBackThePaintingIsLeftForTheNextFrame) {
    // Each step takes at least 60 milliseconds and moves the same application through the
    // fixture's loop.
    const FrameSteps slow{[](double seconds) {
                              std::this_thread::sleep_for(Span(seconds));
                              return false;
                          },
                          [this] {
                              steps.Step();
                              std::this_thread::sleep_for(60ms);
                          }};
    steps.Step();
    sleeper.Invoke(&Sleeper::Ring, 0);
    sleeper.Invoke(&Sleeper::Ring, 0.02f);

    const Steady::time_point began = Steady::now();
    // The first step ends after about 60 milliseconds, when the second call is already due.
    // Another as long would end near 120, past the limit of 100, so it is left.
    EXPECT_EQ(slow.TakeUntil(app, began, began + 100ms), 1);
    EXPECT_EQ(sleeper.Diary, "ring ");
}

TEST_F(FrameStepsTest, NothingMoreIsTakenOnceTheGameQuits) {
    steps.Step();
    sleeper.Invoke(&Sleeper::Ring, 0);
    // The call is due at once, but quitting comes first and not even one step is taken.
    app.Quit();
    const Steady::time_point began = Steady::now();
    EXPECT_EQ(steps.TakeUntil(app, began, began + 5s), 0);
    EXPECT_EQ(sleeper.Diary, "");
}

}  // namespace
}  // namespace tavik
