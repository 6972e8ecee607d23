#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/graphics/InputEvent.h"
#include "platform/graphics/Picture.h"

struct SDL_Window;
union SDL_Event;

namespace tavik {

class Renderer;
class TextureSource;
struct DrawList;

/// A resizable window whose picture takes its shape within a range and keeps the nearest shape beyond it, or a hidden
/// one that only renders to pictures.
class Window {
public:
    /// What a window shows from the moment it opens until its renderer has drawn a frame, given the size in pixels that
    /// the window is to have; an empty picture, or one of another size than the window's, shows nothing. The window
    /// holds on to it only while it opens.
    using Placeholder = std::function<const Picture&(Vec2 pixels)>;

    /// Each logs why and returns null when it cannot. SIGINT and SIGTERM reach a visible window as `Quit`. The
    /// placeholder is asked for only on an X11 display, and shows while the renderer is being made.
    static std::unique_ptr<Window> Open(const std::string& title, Vec2 size, const Placeholder& meanwhile = {});
    /// Needs no display server.
    static std::unique_ptr<Window> OpenHidden();
    /// Loads the drawing driver that `Open` will use, on the calling thread, which may be any; `Open` then finds it
    /// loaded rather than loading it itself. What loaded it is kept until the next window opens, or the process ends.
    /// Nothing where the window would not open on an X11 display, or once a window has opened.
    static void LoadDriverAhead();
    ~Window();

    void SetIcon(const Picture& icon);
    /// Takes the window off the screen at once; it still renders to pictures.
    void Hide();
    /// Width over height. Until this is called the picture keeps the shape that the window opened with.
    void SetShapes(float narrowest, float widest);
    /// The largest picture within `room` whose shape is that of `room`, or the nearest one in the range.
    static Vec2 PictureIn(Vec2 room, float narrowest, float widest);
    /// The pixels that the picture takes up at the window's present size.
    Vec2 PictureSize() const;
    /// With `shown`, which then holds what the whole window shows, the letterbox included.
    void Present(const DrawList& list, Picture* shown = nullptr);
    Picture Render(const DrawList& list);
    /// Lets the graphics device go of the textures of pictures that are gone.
    void ForgetUnusedTextures();
    /// Starts giving the graphics device a texture of the source ahead of its first drawing, a part after each frame.
    void UploadAhead(const std::shared_ptr<const TextureSource>& source);
    /// Gives it the rest of those at once, for when nothing moves.
    void FinishUploads();
    /// Has the graphics device let go of what it kept of the last frame, for when nothing moves; what shows stays.
    void LetGoOfLastFrame();

    std::optional<InputEvent> NextEvent();
    /// Returns early when there is one, or when another thread calls `WakeMainLoop`, and says whether either came.
    bool WaitForEvent(double seconds);

private:
    Window(SDL_Window* window, std::unique_ptr<Renderer> renderer, Vec2 size);
    static std::unique_ptr<Window> Create(const std::string& title, Vec2 size, unsigned flags,
                                          const Placeholder& meanwhile = {});

    Vec2 PictureCorner() const;
    std::optional<InputEvent> Translate(const SDL_Event& event);
    InputEvent PointerEvent(InputEvent::Kind kind, int x, int y) const;

    SDL_Window* _window;
    std::unique_ptr<Renderer> _renderer;
    float _narrowest, _widest;
    bool _wakeable = false;  // other threads may cut its wait for input short
};

}  // namespace tavik
