#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "platform/graphics/InputEvent.h"

namespace tavik {

class Application;
class Node;

/// What was asked of a pilot could not be done. A test that lets it fly fails with its message.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Operates an application as a player would, through its real input, on a stepped clock. Controls go by the names of
/// their nodes (see `sight::Find`); distances are pixels, to the right and down. Every call makes its application
/// current.
class Pilot {
public:
    virtual ~Pilot() = default;

    /// Gives the control a moment to come within reach and be enabled, scrolling to it if need be.
    void Tap(std::string_view name);
    /// At a point of the world, whatever lies there.
    void TapAt(Vec2 point);
    /// As a mouse does in a window: at once, at the middle of what is shown, held for a moment. Unlike `Tap`, it waits
    /// for nothing and looks for no other point when the middle is covered.
    void Click(std::string_view name);
    void Drag(std::string_view name, Vec2 pixels);
    /// Between two points of the world, whatever lies there.
    void DragBetween(Vec2 from, Vec2 to);
    /// Presses, and holds until `Release`.
    void Hold(std::string_view name);
    void Release();
    /// Positive notches scroll down.
    void Wheel(std::string_view name, float notches);
    /// Into the field that has the focus.
    void Type(std::string_view text);
    /// "Return", "Backspace", "Shift+Left", "Ctrl+A"
    void Key(std::string_view key);

    void Wait(double seconds);
    Node& Until(std::string_view name, double patience = kPatience);
    void UntilGone(std::string_view name, double patience = kPatience);
    /// `what` completes "gave up waiting for ...".
    void Until(std::string_view what, const std::function<bool()>& holds, double patience = kPatience);

    bool Sees(std::string_view name);
    /// Whether any visible label holds this text.
    bool Reads(std::string_view text);
    Node& Find(std::string_view name);
    /// The texts at and below a node, one a line.
    std::string Text(std::string_view name);
    std::string Tree();

    void Shot(const std::filesystem::path& file);
    /// Saves build/screens/<name>.png, if the environment variable TAVIK_SCREENS is set.
    void Picture(std::string_view name);

    /// By name or code.
    virtual void Language(std::string_view language);
    /// Makes it current, so that `App()` and the services mean this one.
    virtual Application& Use() = 0;

    static constexpr double kPatience = 30;

protected:
    virtual void StepFrame() = 0;

private:
    Vec2 Reach(std::string_view name);
    void Send(InputEvent::Kind kind, Vec2 position);
    void Send(const InputEvent& event);
    void Step();

    Vec2 _pointer;
};

}  // namespace tavik
