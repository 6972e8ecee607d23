#pragma once

#include <functional>

namespace tavik {

class Application;
class Display;
struct CommandLine;

/// Plays the game in a window until it is closed. Gives the program's exit status.
int RunOnDesktop(const CommandLine& line);
/// Steps and draws the application until it quits, and rests while nothing moves. `afterFirstPass` is called once the
/// first frame is shown, or the first pass of the loop has shown none.
void RunFrames(Application& app, Display& display, std::function<void()> afterFirstPass = {});

}  // namespace tavik
