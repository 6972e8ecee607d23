/*
 * Measures how long a hidden window waits for input while a second thread tries to wake it. One
 * test wakes the loop directly, the other by handing a link to the holder of a folder lock. Both
 * switch waking on only around the waits that should be cut short.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/MainLoop.h"
#include "platform/graphics/Window.h"
#include "platform/storage/FolderLock.h"
#include "support/TemporaryFolder.h"

namespace tavik {
namespace {

using Steady = std::chrono::steady_clock;

/// How long a wait for input of so many seconds lasts when another thread wakes the loop after a moment.
double WaitWoken(Window& window, double seconds, const std::function<void()>& wake = WakeMainLoop) {
    // The pause lets the wait begin first, so the wake has to interrupt it.
    std::thread waker([&wake] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        wake();
    });
    const Steady::time_point start = Steady::now();
    window.WaitForEvent(seconds);
    const double waited = std::chrono::duration<double>(Steady::now() - start).count();
    // The thread holds wake by reference and must end before this function returns.
    waker.join();
    return waited;
}

TEST(MainLoop, AnotherThreadCutsTheWaitForInputShortEachTimeAndLeavesNoEvent) {
    const std::unique_ptr<Window> window = Window::OpenHidden();
    ASSERT_TRUE(window);
    AllowWakingMainLoop(true);
    for (int time = 0; time < 2; ++time) {
        EXPECT_LT(WaitWoken(*window, 20), 10) << "wake " << time;
        WakeMainLoop();  // the loop has not looked yet, so this is the same wake
        EXPECT_FALSE(window->NextEvent());
    }
    AllowWakingMainLoop(false);
    // With waking off, the wake after 50 ms changes nothing and nearly the full half second
    // passes.
    EXPECT_GE(WaitWoken(*window, 0.5), 0.4);
}

TEST(MainLoop, ALinkHandedOverByALaterStartCutsTheWaitShort) {
    const TemporaryFolder folder;
    // The holder has to be created first, since the first lock on a folder is the one that gets
    // it.
    FolderLock holder(folder / "data");
    const FolderLock later(folder / "data");
    ASSERT_EQ(later.State(), FolderLock::Status::HeldByAnother);
    const std::unique_ptr<Window> window = Window::OpenHidden();
    ASSERT_TRUE(window);
    AllowWakingMainLoop(true);
    EXPECT_LT(WaitWoken(*window, 20, [&later] { later.HandOver("tavik://room/7"); }), 10);
    AllowWakingMainLoop(false);
    EXPECT_THAT(holder.TakeLinks(), testing::ElementsAre("tavik://room/7"));
}

}  // namespace
}  // namespace tavik
