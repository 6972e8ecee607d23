/*
 * Runs the real frame loop on a hidden window and checks that a quit from a delayed call ends it
 * promptly, even with a later call still pending.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "app/Desktop.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/Display.h"
#include "platform/graphics/Window.h"

namespace tavik {
namespace {

using namespace std::chrono_literals;

struct Closer : Component {
    void Close() { App().Quit(); }
    void Chime() {}
};

TEST(Desktop, AQuitWhileTheGameRestsEndsItsFramesAtOnceThoughMoreFallsDueLater) {
    Application app;
    Closer& closer = app.Root().AddChild().Add<Closer>();
    std::unique_ptr<Window> window = Window::OpenHidden();
    ASSERT_TRUE(window);
    Display display(std::move(window));
    closer.Invoke(&Closer::Close, 0.8f);  // past the half second after the last frame, so in a rest
    // A loop that slept until its last pending call would take a minute; the limit of five seconds
    // lies well between that and 0.8.
    closer.Invoke(&Closer::Chime, 60);
    const auto began = std::chrono::steady_clock::now();
    RunFrames(app, display);
    EXPECT_LT(std::chrono::steady_clock::now() - began, 5s);
}

}  // namespace
}  // namespace tavik
