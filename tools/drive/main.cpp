/*
 * Runs a script from standard input against a single game and stops at the first command that
 * fails. `Run` sorts out the options, builds the stage and the driver and hands over to
 * `RunScript`; a `DriveError` from any of these ends in `main` as a message on stderr and exit
 * code 1.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "base/Text.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/Stage.h"
#include "platform/Memory.h"

namespace tavik {
namespace {

constexpr std::string_view kUsage =
    R"(Usage: tavik-drive [--settings FILE] [--data-dir DIR] [--size WxH] [--seed N] [--host URL] [LINK]

Runs the game without a window, on a stepped clock, by commands from standard input. With --host it talks to that
server in real time; without, to a stand-in server of its own. Without --data-dir nothing is kept.
NAME is the name of a node, or a path that may skip nodes: NoChips/Ok.

)";

/// Removes an option that the game itself does not know, and returns its value.
std::optional<std::string> TakeOption(std::vector<std::string_view>& arguments, std::string_view option) {
    const auto found = std::find(arguments.begin(), arguments.end(), option);
    if (found == arguments.end()) return std::nullopt;
    // An option at the very end has nothing after it, so this must be ruled out before `found[1]`
    // is read.
    if (found + 1 == arguments.end()) throw DriveError(fmt::format("{} needs a value", option));
    std::string value(found[1]);
    // Removes the option together with its value: "--seed 7 LINK" leaves just "LINK" for the
    // game's own parser.
    arguments.erase(found, found + 2);
    return value;
}

void RunScript(Driver& driver) {
    int number = 0;
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines and comments count too, so the number in an error is that of the line in the
        // script.
        ++number;
        try {
            // Flushed after each command, so that a program reading the output gets the answer
            // before it sends the next line.
            std::cout << RunCommand(driver, line) << std::flush;
        } catch (const DriveError& error) {
            throw DriveError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

// The driver's own options must be taken out before `CommandLine::Parse` sees the rest. Its errors
// are reported before a request for help is answered.
void Run(std::vector<std::string_view> arguments) {
    const std::string host = TakeOption(arguments, "--host").value_or("");
    const auto seed = ParseNumber<std::uint32_t>(TakeOption(arguments, "--seed").value_or("1"));
    if (!seed) throw DriveError("--seed needs a whole number");
    const CommandLine line = CommandLine::Parse(arguments);
    if (!line.Error.empty()) throw DriveError(line.Error);
    if (line.Help || line.Version) return fmt::print("{}{}", kUsage, DescribeCommands());

    Stage stage(host, *seed, line.DataDir ? *line.DataDir / "stand-in-server.json" : std::filesystem::path());
    Driver driver(stage, {.Settings = line.Settings,
                          .DataDir = line.DataDir,
                          .Size = line.Size.value_or(Screen::kMenuUnits),
                          .Seed = *seed,
                          .Link = line.Link});
    RunScript(driver);
}

}  // namespace
}  // namespace tavik

int main(int count, char** arguments) {
    // As the game keeps its memory, so that what the driver weighs is what a player's game would hold.
    tavik::KeepAllocatorLean();
    try {
        // Skips the program's name, which is the first argument.
        tavik::Run({arguments + 1, arguments + count});
        return 0;
    } catch (const tavik::DriveError& error) {
        fmt::print(stderr, "tavik-drive: {}\n", error.what());
        return 1;
    }
}
