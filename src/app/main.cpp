/*
 * Reads the command line, answers a usage error, --help or --version itself, and otherwise runs
 * the game on the desktop.
 */
#include <fmt/core.h>

#include <vector>

#include "app/CommandLine.h"
#include "app/Desktop.h"
#include "core/GameSettings.h"

namespace {

constexpr int kUsageError = 2;

int Refuse(std::string_view reason, int status) {
    fmt::print(stderr, "tavik: {}\n", reason);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tavik;
    // Parse wants no program name, hence argv + 1. The vector is gone after this statement, which
    // is fine because the result owns its strings.
    const CommandLine line = CommandLine::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!line.Error.empty()) return Refuse(line.Error, kUsageError);
    if (line.Help) {
        fmt::print("{}", CommandLine::kUsage);
        return EXIT_SUCCESS;
    }

    // Loaded after --help, which needs no resources, but before --version, which prints a value
    // from the settings.
    const std::optional<GameSettings> settings = GameSettings::Load(line.Settings);
    if (!settings) return Refuse(fmt::format("cannot read resources/{}", GameSettings::kResource), EXIT_FAILURE);
    if (line.Version) {
        fmt::print("tavik {}\n", settings->VisibleClientVersion);
        return EXIT_SUCCESS;
    }
    return RunOnDesktop(line);
}
