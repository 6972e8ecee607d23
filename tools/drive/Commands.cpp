/*
 * Turns one line of a script into a call on the driver. `RunCommand` finds the first word in a
 * constant table, puts the remainder into a `Call` and runs the entry's function, which takes its
 * arguments from that `Call` and may leave text in it to be printed. The help text is built from
 * the same table, so a new row gives both the command and its description.
 */
#include "drive/Commands.h"

#include "app/CommandLine.h"
#include "base/Algorithms.h"
#include "base/Text.h"
#include "drive/Autoplay.h"
#include "drive/Driver.h"
#include "engine/Application.h"

namespace tavik {
namespace {

/// A command being carried out. Names may hold blanks, so numbers are taken off the end of the line.
struct Call {
    Driver& Game;
    std::string Rest;
    std::string Output = {};

    // Takes the last word of `Rest` as a number and trims what is left, so that the next call
    // finds the number before it. "Card 1 40 -20" gives -20, then 40, and leaves the name "Card
    // 1". Without a blank, `rfind` returns `npos`, which wraps to 0 when 1 is added, so the whole
    // of `Rest` is read.
    float TakeNumber() {
        const std::size_t start = Rest.rfind(' ') + 1;
        const std::optional<float> number = ParseNumber<float>(Rest.substr(start));
        if (!number) throw DriveError(fmt::format("\"{}\" is not a number", Rest.substr(start)));
        Rest = std::string(Trim(Rest.substr(0, start)));
        return *number;
    }
};

struct Command {
    std::string_view Name;
    std::string_view Arguments;
    std::string_view Help;
    void (*Run)(Call&);
};

// The arguments come off the end, so the last one, DY, has to be taken first.
void Drag(Call& call) {
    const float down = call.TakeNumber();
    const float right = call.TakeNumber();
    call.Game.Drag(call.Rest, {right, down});
}

void Resize(Call& call) {
    const std::optional<Vec2> size = ParseScreenSize(call.Rest);
    if (!size) throw DriveError(fmt::format("\"{}\" is not WxH", call.Rest));
    call.Game.Resize(*size);
}

void Wheel(Call& call) {
    const float notches = call.TakeNumber();
    call.Game.Wheel(call.Rest, notches);
}

// An empty `Arguments` means that the command takes none, and `RunCommand` checks the line against
// that. The lambdas must stay without captures to convert to the plain function pointer in `Run`.
constexpr Command kCommands[] = {
    {"tap", "NAME", "click a control, scrolling to it if need be", [](Call& c) { c.Game.Tap(c.Rest); }},
    {"click", "NAME", "click the middle of a node at once, as a mouse does", [](Call& c) { c.Game.Click(c.Rest); }},
    {"drag", "NAME DX DY", "drag by pixels, to the right and down", Drag},
    {"hold", "NAME", "press and keep pressing", [](Call& c) { c.Game.Hold(c.Rest); }},
    {"release", "", "let go", [](Call& c) { c.Game.Release(); }},
    {"wheel", "NAME NOTCHES", "scroll down with the wheel", Wheel},
    {"type", "TEXT", "type into the field that has the focus", [](Call& c) { c.Game.Type(c.Rest); }},
    {"key", "KEY", "press Return, Backspace, Ctrl+A...", [](Call& c) { c.Game.Key(c.Rest); }},
    {"wait", "SECONDS", "let time pass", [](Call& c) { c.Game.Wait(c.TakeNumber()); }},
    {"until", "NAME", "wait, 30 s at most, for a node to be shown", [](Call& c) { c.Game.Until(c.Rest); }},
    {"autoplay", "", "make legal moves at the table until the game ends", [](Call& c) { Autoplay(c.Game).PlayGame(); }},
    {"tree", "", "list the visible named nodes", [](Call& c) { c.Output = c.Game.Tree(); }},
    {"shot", "FILE", "save the screen as a PNG", [](Call& c) { c.Game.Shot(c.Rest); }},
    {"link", "URL", "open an invitation", [](Call& c) { c.Game.OpenLink(c.Rest); }},
    {"pause", "", "leave the game", [](Call& c) { c.Game.Pause(); }},
    {"resume", "", "come back to it", [](Call& c) { c.Game.Resume(); }},
    {"resize", "WxH", "give the window another size", Resize},
    {"restart", "", "quit and start again on the same data", [](Call& c) { c.Game.Restart(); }},
    {"language", "en|ru|ka", "change the language", [](Call& c) { c.Game.Language(c.Rest); }},
    {"scene", "NAME", "jump to a scene", [](Call& c) { c.Game.Use().LoadScene(c.Rest); }},
};

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return {};
    // For a command without arguments `find` gives `npos`, and `substr` then takes the whole line.
    const std::string_view name = line.substr(0, line.find(' '));
    const Command* command = FindBy(kCommands, &Command::Name, name);
    if (!command) throw DriveError(fmt::format("unknown command {} (see --help)", name));

    Call call{driver, std::string(Trim(line.substr(name.size())))};
    // Checks only whether there are arguments, not how many: "tree x" and a bare "tap" stop here,
    // while "drag Card" passes and fails in `TakeNumber`, because "Card" is not a number.
    if (call.Rest.empty() != command->Arguments.empty()) {
        throw DriveError(fmt::format("usage: {} {}", name, command->Arguments));
    }
    command->Run(call);
    return call.Output;
}

std::string DescribeCommands() {
    std::string text;
    for (const Command& command : kCommands) {
        // Name and arguments are joined first, so that the padding to 20 columns covers both and
        // the help texts line up.
        text += fmt::format("  {:<20}{}\n", fmt::format("{} {}", command.Name, command.Arguments), command.Help);
    }
    return text;
}

}  // namespace tavik
