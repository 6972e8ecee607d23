#pragma once

namespace tavik {

struct CommandLine;

/// Plays the game in a window until it is closed. Gives the program's exit status.
int RunOnDesktop(const CommandLine& line);

}  // namespace tavik
