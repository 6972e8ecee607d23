/*
 * Turns requests such as a tap or a drag into input events on the current screen, and steps frames
 * so that the game can react to them. Names are resolved through `sight`; `Reach` waits until a
 * press on the node would land and gives the point to aim at. `_pointer` keeps the position of the
 * last event, which a release, a key or typed text then reuses. Time passes only in `Step`, so
 * waits are counted in frames of the game and not by the wall clock.
 */
#include "drive/Pilot.h"

#include <cstdlib>
#include <fstream>

#include "base/Log.h"
#include "base/Text.h"
#include "drive/Sight.h"
#include "engine/Application.h"
#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"

namespace tavik {
namespace {

using Kind = InputEvent::Kind;

constexpr double kReachSeconds = 3;
/// While waiting, a pilot looks only every few frames.
constexpr double kGlanceSeconds = 0.05;
constexpr int kDragFrames = 12;
/// How long a mouse button stays down in a click.
constexpr double kClickSeconds = 0.1;
/// Long enough for a window to have come in.
constexpr double kSettleSeconds = 0.5;

// Goes on outwards past the first scroll view, since a list may lie within another that has to
// scroll too. A view is left alone when the node is below it but not in its content.
void ScrollTo(const Node& node) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        auto* view = above->Get<ScrollView>();
        if (view && view->IsEnabled() && node.IsWithin(view->Content())) view->Reveal(node);
    }
}

// A node without a `Control` never counts as disabled.
bool IsDisabled(const Node& node) {
    const Control* control = node.Get<Control>();
    return control && !(control->IsEnabled() && control->IsUsable());
}

}  // namespace

void Pilot::Tap(std::string_view name) {
    TapAt(Reach(name));
}

// Press and release both arrive before the single frame that `Release` steps, unlike in `Click`,
// which keeps the button down over several frames.
void Pilot::TapAt(Vec2 point) {
    Send(Kind::PointerDown, point);
    Release();
}

void Pilot::Click(std::string_view name) {
    Send(Kind::PointerDown, sight::MiddleOf(Find(name)));
    Wait(kClickSeconds);
    Release();
}

void Pilot::Drag(std::string_view name, Vec2 pixels) {
    const Vec2 from = Reach(name);
    const Screen& screen = Screen::Current();
    // Callers count pixels downwards while the screen's pixels count upwards, so y is flipped: a
    // drag by {40, 30} adds {40, -30}.
    DragBetween(from, screen.ToWorld(screen.ToPixels(from) + pixels * Vec2{1, -1}));
}

// Gives the press a frame of its own and then moves once a frame, so that the game sees a gesture
// and not a jump. Frame 3 of 12 is a quarter of the way; the last lies at `to`, where `Release`
// lets go.
void Pilot::DragBetween(Vec2 from, Vec2 to) {
    Send(Kind::PointerDown, from);
    Step();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Send(Kind::PointerMove, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        Step();
    }
    Release();
}

void Pilot::Hold(std::string_view name) {
    Send(Kind::PointerDown, Reach(name));
    Step();
}

void Pilot::Release() {
    Send(Kind::PointerUp, _pointer);
    Step();
}

void Pilot::Wheel(std::string_view name, float notches) {
    // The event's sign is the opposite of the caller's: 2 notches down are sent as -2.
    Send({.Type = Kind::Wheel, .Position = Reach(name), .Wheel = {0, -notches}, .Text = {}});
    Step();
}

void Pilot::Type(std::string_view text) {
    Use();
    if (!Input::Current().FocusedNode()) throw DriveError("no field has the focus; tap one first");
    Send({.Type = Kind::Text, .Position = _pointer, .Wheel = {}, .Text = std::string(text)});
    Step();
}

void Pilot::Key(std::string_view key) {
    // The part after the last plus is the key, and the modifiers are looked for in the whole text:
    // "Ctrl+Shift+Left" sends "Left" with both flags set.
    Send({Kind::Key, _pointer, {}, Split(key, '+').back(), Contains(key, "Shift+"), Contains(key, "Ctrl+")});
    Step();
}

// Rounds to whole frames, so a wait shorter than half a frame steps none.
void Pilot::Wait(double seconds) {
    for (long frames = std::lround(seconds / Application::kFrameSeconds); frames > 0; --frames) Step();
}

Node& Pilot::Until(std::string_view name, double patience) {
    Until(
        name, [&] { return Sees(name); }, patience);
    return Find(name);
}

void Pilot::UntilGone(std::string_view name, double patience) {
    Until(
        fmt::format("{} to go", name), [&] { return !Sees(name); }, patience);
}

// Tests the condition before the first wait and again after the last, so one that holds already
// costs no frames, even with a patience of 0.
void Pilot::Until(std::string_view what, const std::function<bool()>& holds, double patience) {
    Use();
    for (double waited = 0; !holds(); waited += kGlanceSeconds) {
        if (waited >= patience) throw DriveError(fmt::format("gave up waiting for {} after {} s", what, patience));
        Wait(kGlanceSeconds);
    }
}

bool Pilot::Sees(std::string_view name) {
    Use();
    return !sight::Find(name).empty();
}

bool Pilot::Reads(std::string_view text) {
    return Contains(sight::TextOf(Use().Root()), text);
}

Node& Pilot::Find(std::string_view name) {
    Use();
    const std::vector<Node*> found = sight::Find(name);
    if (found.empty()) throw DriveError(fmt::format("{} is not shown", name));
    return *found.front();
}

std::string Pilot::Text(std::string_view name) {
    return sight::TextOf(Find(name));
}

std::string Pilot::Tree() {
    Use();
    return sight::Tree();
}

void Pilot::Shot(const std::filesystem::path& file) {
    Use();
    const tavik::Picture picture = Display::Capture();
    // An empty picture is reported here, before a folder or a file is made for it.
    if (picture.IsEmpty()) throw DriveError("this machine cannot draw");
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // A folder that could not be made shows up here as a failed write. The flush is part of the
    // test, because buffered bytes could otherwise fail to reach the disk after the stream had
    // been checked.
    if (!(std::ofstream(file, std::ios::binary) << picture.EncodePng() << std::flush)) {
        throw DriveError(fmt::format("cannot write {}", file.string()));
    }
}

void Pilot::Picture(std::string_view name) {
    Wait(kSettleSeconds);  // with or without the picture, so that a test runs the same both ways
    for (const std::string& label : sight::CutOffLabels()) log::Warning("A label is cut off in {}: {}", name, label);
    if (!std::getenv("TAVIK_SCREENS")) return;
    // Goes by the place of the executable, not the working directory: a program in build/a/b has
    // its pictures saved in build/screens.
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Shot(programs.parent_path().parent_path() / "screens" / fmt::format("{}.png", name));
}

void Pilot::Language(std::string_view language) {
    Use();
    if (!Localization::Current().SetLanguage(language)) throw DriveError(fmt::format("no language {}", language));
    Step();
}

// Looks the name up anew at each glance, since nodes may come and go while frames pass. All
// matches are first tried where they are and only then scrolled to, so one within reach wins over
// one that needs scrolling. After `kReachSeconds` the error tells of the first match, or `Find`
// throws if there is none.
Vec2 Pilot::Reach(std::string_view name) {
    Use();
    for (double waited = 0;; waited += kGlanceSeconds) {
        const std::vector<Node*> nodes = sight::Find(name);
        for (const bool scrolls : {false, true}) {
            for (Node* node : nodes) {
                if (IsDisabled(*node)) continue;
                if (scrolls) ScrollTo(*node);
                if (const std::optional<Vec2> point = sight::PressPoint(*node)) return *point;
            }
        }
        if (waited >= kReachSeconds) {
            Node& node = Find(name);
            throw DriveError(fmt::format("{} {}", name, IsDisabled(node) ? "is disabled" : sight::WhyOutOfReach(node)));
        }
        Wait(kGlanceSeconds);
    }
}

void Pilot::Send(Kind kind, Vec2 position) {
    Send({.Type = kind, .Position = position, .Wheel = {}, .Text = {}});
}

void Pilot::Send(const InputEvent& event) {
    Use();
    _pointer = event.Position;
    Input::Current();  // starts listening
    Screen::Current().Input.Raise(event);
}

// The stage may have stepped other games in this frame, so this one is made current again before
// the caller goes on.
void Pilot::Step() {
    StepFrame();
    Use();
}

}  // namespace tavik
