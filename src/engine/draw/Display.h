#pragma once

#include <future>
#include <memory>
#include <string>

#include "base/Object.h"
#include "platform/graphics/Picture.h"

namespace tavik {

class Node;
class Window;

/// Shows the current application in a window, and feeds it the window's input, pauses and closing.
class Display : public Object {
public:
    /// A window of the screen's size; null, with a log line, if there can be none. Its first frame is kept under
    /// `firstFrame`, if named, in the drawing cache, and a later start of the same build shows it as soon as the
    /// window opens at the same size, while the renderer is being made; the first frame drawn then takes its place.
    static std::unique_ptr<Display> OpenWindow(const std::string& title, std::string_view firstFrame = {});
    explicit Display(std::unique_ptr<Window> window);
    ~Display() override;

    /// A picture of the screen, or of one subtree alone on black; a size of zero is the screen's own. It needs no
    /// window, and is empty only on a machine that cannot draw at all.
    static Picture Capture(Vec2 pixels = {}, Node* subtree = nullptr);

    void SetIcon(const Picture& icon);
    /// Takes the window off the screen, for a game that is closing.
    void Hide();
    float PixelsPerWorldUnit() const;
    /// Draws a frame if anything has changed since the last one, and says whether it did. Pictures prepared for a
    /// showing to come are uploaded a part after each.
    bool Draw();
    /// Lets go of the pictures that nothing draws and of what the graphics device kept of the last frame, as a rest
    /// begins, and uploads those prepared for a showing to come.
    void LetGoOfUndrawn();
    /// Sleeps, but no longer than until the player does something or the network wakes the loop; says whether either
    /// came.
    bool WaitForInput(double seconds);

private:
    void Poll();
    /// Keeps what the first frame showed if the window showed something else before it.
    void KeepFirstFrame(Picture shown);
    /// Lays the screen out for the picture's present shape.
    void FollowWindow();

    std::unique_ptr<Window> _window;
    std::string _firstFrameKey;  // empty once the first frame is drawn, or when it is not kept
    Vec2 _firstFrameSize;        // in pixels, as the window asked for it
    Picture _shownBeforeFirstFrame;
    std::future<void> _keepingFirstFrame;  // the file is written meanwhile
};

}  // namespace tavik
