#pragma once

#include <chrono>
#include <functional>

namespace tavik {

class Application;
class Display;
struct CommandLine;

/// After so long with nothing to draw, the frame loop rests until something is due or the player does something, and
/// gives the system back what was freed.
inline constexpr std::chrono::duration<double> kPatience{0.5};

/// Plays the game in a window until it is closed. Gives the program's exit status.
int RunOnDesktop(const CommandLine& line);
/// Steps and draws the application until it quits, and rests while nothing moves. `afterFirstPass` is called once the
/// first frame is shown, or the first pass of the loop has shown none.
void RunFrames(Application& app, Display& display, std::function<void()> afterFirstPass = {});

}  // namespace tavik
