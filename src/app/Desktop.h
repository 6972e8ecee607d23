#pragma once

namespace tavik {

class Application;
class Display;
struct CommandLine;

/// Plays the game in a window until it is closed. Gives the program's exit status.
int RunOnDesktop(const CommandLine& line);
/// Steps and draws the application until it quits, and rests while nothing moves.
void RunFrames(Application& app, Display& display);

}  // namespace tavik
