#include "platform/graphics/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>

#include "base/Log.h"
#include "platform/Library.h"
#include "platform/MainLoop.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/WindowPixels.h"

namespace tavik {
namespace {

using Kind = InputEvent::Kind;

constexpr int kSmallestWidth = 480, kSmallestHeight = 270;

/// What loading the drawing driver ahead takes from EGL, through which SDL makes the window's GL context.
struct EglLibrary {
    static constexpr const char* kFile = "libEGL.so.1";
    static constexpr unsigned kX11Platform = 0x31D5;
    Function<void* (*)(unsigned platform, void* nativeDisplay, const std::intptr_t* attributes)> GetPlatformDisplay{
        "eglGetPlatformDisplay"};
    Function<unsigned (*)(void* display, std::int32_t* major, std::int32_t* minor)> Initialize{"eglInitialize"};
    Function<unsigned (*)(void* display)> Terminate{"eglTerminate"};

    bool Find(const Library& library) { return library.FindAll(GetPlatformDisplay, Initialize, Terminate); }
};

/// The display that loaded the driver ahead: ending it would unload the driver, so it lasts until the window's
/// renderer holds the driver too.
struct DriverLoadedAhead {
    std::mutex mutex;
    const EglLibrary* egl = nullptr;
    void* display = nullptr;
    bool windowOpened = false;

    static DriverLoadedAhead& Instance() {
        static DriverLoadedAhead instance;
        return instance;
    }

    bool WindowOpened() {
        const std::scoped_lock lock(mutex);
        return windowOpened;
    }

    /// Keeps `loaded` until the window has opened, or ends it at once if it has.
    void Hold(const EglLibrary& library, void* loaded) {
        const std::scoped_lock lock(mutex);
        if (windowOpened || display) {
            library.Terminate(loaded);
        } else {
            egl = &library;
            display = loaded;
        }
    }

    /// Called once the window's renderer is made, or could not be.
    void LetGo() {
        const std::scoped_lock lock(mutex);
        windowOpened = true;
        if (display) egl->Terminate(std::exchange(display, nullptr));
    }
};

SDL_Window* CreateSdlWindow(const std::string& title, Vec2 size, Uint32 flags) {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                            static_cast<int>(size.y), flags);
}

/// For the GLES2 renderer, a window made for it at once: the renderer would otherwise make it again as it opens, and on
/// the desktop the window would show empty, go and come back. Another renderer, or one where GL cannot be loaded, gets
/// a window without GL, which it makes again as it needs.
SDL_Window* CreateWindowForRenderer(const std::string& title, Vec2 size, Uint32 flags) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!driver || std::string_view(driver) != "opengles2") return CreateSdlWindow(title, size, flags);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    if (SDL_Window* window = CreateSdlWindow(title, size, flags | SDL_WINDOW_OPENGL)) return window;
    log::Warning("The window opens without GL, which SDL could not load: {}", SDL_GetError());
    return CreateSdlWindow(title, size, flags);
}

/// A renderer with a GL context, made through GLX on X11 where EGL yields only SDL's software renderer, which is kept
/// where GLX cannot make one either. The window is then made again without GL, which the renderer loads afresh.
SDL_Renderer* CreateRenderer(SDL_Window*& window, const std::string& title, Vec2 size, Uint32 windowFlags,
                             Uint32 flags) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    SDL_RendererInfo info{};
    const bool hasContext =
        renderer && SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
    // The environment's choice of EGL, which no hint overrides, is kept.
    if (hasContext || std::string_view(SDL_GetCurrentVideoDriver()) != "x11" ||
        !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) ||
        !SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0")) {
        return renderer;
    }
    log::Warning("The window's context is made through GLX, as EGL cannot make it: {}", SDL_GetError());
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    window = CreateSdlWindow(title, size, windowFlags);
    return window ? SDL_CreateRenderer(window, -1, flags) : nullptr;
}

/// Read from the environment rather than SDL's hints, which the main thread may be setting meanwhile.
bool OpensOnX11() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return std::getenv("DISPLAY") && (!driver || std::string_view(driver) == "x11");
}

/// Without a display server SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

InputEvent KeyEvent(const SDL_Keysym& key) {
    const bool control = key.mod & KMOD_CTRL;
    if (control && key.scancode == SDL_SCANCODE_V) {
        const Handle<char, SDL_free> pasted(SDL_GetClipboardText());
        return {.Type = Kind::Text, .Text = pasted ? pasted.get() : ""};
    }
    // A letter is named by its place on the keyboard where the layout has no Latin one there.
    const bool foreign = key.sym > SDLK_DELETE && !(key.sym & SDLK_SCANCODE_MASK);
    const char* name =
        foreign ? SDL_GetScancodeName(key.scancode) : SDL_GetKeyName(key.sym == SDLK_KP_ENTER ? SDLK_RETURN : key.sym);
    return {.Type = Kind::Key, .Text = name, .Shift = (key.mod & KMOD_SHIFT) != 0, .Control = control};
}

std::optional<InputEvent> WindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{Kind::FocusLost};
        case SDL_WINDOWEVENT_MINIMIZED: return InputEvent{Kind::Pause};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return InputEvent{Kind::Resume};
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return InputEvent{Kind::Redraw};
        case SDL_WINDOWEVENT_CLOSE: return InputEvent{Kind::Quit};
        default: return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, Vec2 size, const Placeholder& meanwhile) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The GLES2 renderer makes each of its shaders when a frame first needs it, where the GL one makes them all as it
    // opens; it is also the one that draws the pictures of the tests. Its context, made through EGL rather than GLX,
    // is ready sooner and holds less. SDL_RENDER_DRIVER and SDL_VIDEO_X11_FORCE_EGL still choose otherwise.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    auto window = Create(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, meanwhile);
    if (window && FellBackOnNoDisplay()) {
        log::Error("Cannot open a window: there is no X11 or Wayland display");
        return nullptr;
    }
    if (window) {
        SDL_SetWindowMinimumSize(window->_window, kSmallestWidth, kSmallestHeight);
        window->_wakeable = true;
        AllowWakingMainLoop(true);
    }
    return window;
}

std::unique_ptr<Window> Window::OpenHidden() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    return Create({}, {16, 16}, SDL_WINDOW_HIDDEN);
}

std::unique_ptr<Window> Window::Create(const std::string& title, Vec2 size, unsigned flags,
                                       const Placeholder& meanwhile) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Found before the window is made, which waits for the drawing driver to be loaded anyway. On X11 a window has as
    // many pixels as points.
    const bool onX11 = started && std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    static const Picture kNone;
    const Picture& placeholder = onX11 && meanwhile ? meanwhile(size) : kNone;
    SDL_Window* window = started ? CreateWindowForRenderer(title, size, flags) : nullptr;
    // Only a window made for GL is the one that the renderer draws in.
    if (window && (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) && PutPixelsInWindow(window, placeholder)) {
        log::Info("First frame shown, from the picture that the window holds until its renderer draws");
    }
    const Uint32 pacing = flags & SDL_WINDOW_HIDDEN ? 0 : SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer =
        window ? CreateRenderer(window, title, size, flags, SDL_RENDERER_TARGETTEXTURE | pacing) : nullptr;
    DriverLoadedAhead::Instance().LetGo();
    if (renderer) return std::unique_ptr<Window>(new Window(window, std::make_unique<Renderer>(renderer), size));
    log::Error("Cannot open a window: {}", SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
}

void Window::LoadDriverAhead() {
    auto& ahead = DriverLoadedAhead::Instance();
    const EglLibrary* egl = OpensOnX11() ? LoadOnce<EglLibrary>() : nullptr;
    if (!egl || ahead.WindowOpened()) return;
    // A display of its own, on a connection that it makes, as SDL's is being set up meanwhile on the main thread.
    // Setting it up loads the driver, and with it the shader compiler, the largest part.
    void* display = egl->GetPlatformDisplay(EglLibrary::kX11Platform, nullptr, nullptr);
    if (display && egl->Initialize(display, nullptr, nullptr)) ahead.Hold(*egl, display);
}

Window::Window(SDL_Window* window, std::unique_ptr<Renderer> renderer, Vec2 size)
    : _window(window), _renderer(std::move(renderer)), _narrowest(size.x / size.y), _widest(_narrowest) {}

Window::~Window() {
    if (_wakeable) AllowWakingMainLoop(false);
    _renderer.reset();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Hide() {
    SDL_HideWindow(_window);
}

void Window::SetIcon(const Picture& icon) {
    const Handle<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.Pixels().data()), icon.Width(),
                                           icon.Height(), 32, icon.Width() * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(_window, surface.get());
}

void Window::SetShapes(float narrowest, float widest) {
    _narrowest = narrowest;
    _widest = std::max(narrowest, widest);
}

Vec2 Window::PictureIn(Vec2 room, float narrowest, float widest) {
    const float aspect = std::clamp(room.x / std::max(room.y, 1.0f), narrowest, widest);
    const float width = std::min(room.x, room.y * aspect);
    return {std::max(std::round(width), 1.0f), std::max(std::round(width / aspect), 1.0f)};
}

Vec2 Window::PictureSize() const {
    return PictureIn(_renderer->OutputSize(), _narrowest, _widest);
}

Vec2 Window::PictureCorner() const {
    return (_renderer->OutputSize() - PictureSize()) / 2;
}

void Window::Present(const DrawList& list, Picture* shown) {
    _renderer->Present(list, PictureCorner(), shown);
}

void Window::ForgetUnusedTextures() {
    _renderer->ForgetUnusedTextures();
}

void Window::UploadAhead(const std::shared_ptr<const TextureSource>& source) {
    _renderer->UploadAhead(source);
}

void Window::FinishUploads() {
    _renderer->FinishUploads();
}

void Window::LetGoOfLastFrame() {
    _renderer->LetGoOfLastFrame();
}

Picture Window::Render(const DrawList& list) {
    return _renderer->Render(list);
}

std::optional<InputEvent> Window::NextEvent() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (TakeMainLoopWake(event.type)) continue;
        if (auto translated = Translate(event)) return translated;
    }
    return std::nullopt;
}

bool Window::WaitForEvent(double seconds) {
    if (seconds <= 0) return SDL_PollEvent(nullptr) == 1;
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000))) == 1;
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return InputEvent{Kind::Quit};
        case SDL_WINDOWEVENT: return WindowEvent(event.window);
        case SDL_KEYDOWN: return KeyEvent(event.key.keysym);
        case SDL_TEXTINPUT: return InputEvent{.Type = Kind::Text, .Text = event.text.text};
        case SDL_MOUSEMOTION: return PointerEvent(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return PointerEvent(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                                event.button.y);
        case SDL_MOUSEWHEEL: {
            InputEvent wheel = PointerEvent(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
            wheel.Wheel = {event.wheel.preciseX, event.wheel.preciseY};
            return wheel;
        }
        case SDL_DROPFILE:
        case SDL_DROPTEXT: SDL_free(event.drop.file); return std::nullopt;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: _renderer->ForgetTextures(); return InputEvent{Kind::Redraw};
        default: return std::nullopt;
    }
}

InputEvent Window::PointerEvent(Kind kind, int x, int y) const {
    int points = 1;
    SDL_GetWindowSize(_window, &points, nullptr);
    const float pixelsPerPoint = _renderer->OutputSize().x / static_cast<float>(std::max(points, 1));
    const Vec2 pixel = Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint - PictureCorner();
    const Vec2 size = PictureSize();
    return {.Type = kind, .Position = {pixel.x / size.x, 1 - pixel.y / size.y}};
}

}  // namespace tavik
