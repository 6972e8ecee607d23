/*
 * Turns the program's arguments into a CommandLine and stops at the first complaint, which it
 * leaves in Error. Parse walks the arguments from left to right and passes options that carry a
 * value to TakeOption, which fills the matching field or returns the complaint. The settings file
 * is read and checked on the way, so parsing touches the disk.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include "base/Algorithms.h"
#include "base/JsonCheck.h"
#include "core/GameSettings.h"
#include "platform/storage/Files.h"

namespace tavik {
namespace {

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;
constexpr std::string_view kOptionsWithValue[] = {"--settings", "--data-dir", "--size"};

/// The complaint about the value, or nothing.
std::string TakeOption(CommandLine& line, std::string_view option, std::string_view value) {
    // Both "--size=" and a "--size" that ends the command line arrive here as an empty value.
    if (value.empty()) return fmt::format("{} needs a value", option);
    if (option == "--data-dir") {
        line.DataDir = value;
    } else if (option == "--size") {
        line.Size = ParseScreenSize(value);
        if (!line.Size) return fmt::format("--size needs WxH, each from {} to {}", kShortestSide, kLongestSide);
    } else {
        const std::optional<Bytes> text = ReadWholeFile(value);
        if (!text) return fmt::format("cannot read the settings file {}", value);
        // Syntax is checked before Json::Parse so that the complaint can say what is wrong with
        // the text. CheckOverlay comes last, on text already known to be a JSON object.
        const std::string syntax = JsonSyntaxError(*text);
        if (!syntax.empty()) return fmt::format("the settings file {} is not JSON: {}", value, syntax);
        line.Settings = Json::Parse(*text);
        if (!line.Settings.IsObject()) return fmt::format("the settings file {} is not a JSON object", value);
        const std::string problem = GameSettings::CheckOverlay(*text);
        if (!problem.empty()) return fmt::format("the settings file {}: {}", value, problem);
    }
    return {};
}

}  // namespace

const std::string_view CommandLine::kUsage = R"(Usage: tavik [--settings FILE] [--data-dir DIR] [--size WxH] [LINK]

A trick-taking card game for four.

  --settings FILE  a JSON object whose members replace those of the packaged settings
  --data-dir DIR   keep preferences, the saved game, downloads and the log here, not in the XDG folders
  --size WxH       the size of the window (1334x750)
  LINK             an invitation to a room; a game that is already running takes it over
  --help           show this text
  --version        show the version
)";

CommandLine CommandLine::Parse(std::span<const std::string_view> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size() && line.Error.empty(); ++i) {
        const std::string_view argument = arguments[i];
        // For "--size=800x600" this is "--size"; without '=' it is the whole argument.
        const std::string_view name = argument.substr(0, argument.find('='));
        if (argument == "--help" || argument == "-h") {
            // The loop goes on, so a bad argument after --help still sets Error.
            line.Help = true;
        } else if (argument == "--version") {
            line.Version = true;
        } else if (Includes(kOptionsWithValue, argument)) {
            // The next argument is used up as the value even if it starts with a dash.
            line.Error = TakeOption(line, argument, ++i < arguments.size() ? arguments[i] : "");
        } else if (Includes(kOptionsWithValue, name)) {
            // The branch above took the bare option, so an '=' is certain to follow the name here,
            // and the + 1 skips it.
            line.Error = TakeOption(line, name, argument.substr(name.size() + 1));
        } else if (argument.starts_with('-')) {
            line.Error = fmt::format("unknown option {} (see --help)", name);
        } else if (!line.Link.empty()) {
            line.Error = "only one link can be opened";
        } else {
            line.Link = argument;
        }
    }
    return line;
}

std::optional<Vec2> ParseScreenSize(std::string_view text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is not a number becomes 0 and fails the lower limit below.
    const int width = ParseNumber<int>(sides[0]).value_or(0);
    const int height = ParseNumber<int>(sides[1]).value_or(0);
    // Both limits are allowed values: 200x8192 passes, 199x800 does not.
    if (std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) return std::nullopt;
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace tavik
