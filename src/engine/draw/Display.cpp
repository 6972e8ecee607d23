#include "engine/draw/Display.h"

#include "engine/Application.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Sprite.h"
#include "platform/Resources.h"
#include "platform/graphics/DrawingCache.h"
#include "platform/graphics/Window.h"

namespace tavik {
namespace {

struct HiddenWindow {
    std::unique_ptr<Window> window = Window::OpenHidden();
};

}  // namespace

std::unique_ptr<Display> Display::OpenWindow(const std::string& title, std::string_view firstFrame) {
    // A program whose file is gone or replaced cannot tell its own first frame from another build's.
    const std::string build = firstFrame.empty() ? std::string() : Resources::ProgramBuild();
    const DrawingCache* cache = build.empty() ? nullptr : App().Find<DrawingCache>();
    std::string key;  // where the window can show no placeholder, nothing is kept
    Vec2 size;
    Picture kept;
    auto window = Window::Open(title, Screen::Current().Size(), [&](Vec2 pixels) -> const Picture& {
        if (!cache) return kept;
        key = fmt::format("{} at {}x{}, by {}", firstFrame, pixels.x, pixels.y, build);
        size = pixels;
        // Room is made only for pixels that are kept: a block so large, freed before the allocator is made lean,
        // would raise the size from which it maps blocks of their own, and it would keep what the first screens'
        // pictures let go of.
        if (cache->Holds(key)) {
            kept = Picture(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
            if (!cache->Fill(key, kept)) kept = {};
        }
        return kept;
    });
    if (!window) return nullptr;
    auto display = std::make_unique<Display>(std::move(window));
    display->_firstFrameKey = std::move(key);
    display->_firstFrameSize = size;
    display->_shownBeforeFirstFrame = std::move(kept);
    return display;
}

Display::Display(std::unique_ptr<Window> window) : _window(std::move(window)) {
    _window->SetShapes(Screen::kNarrowest, Screen::kWidest);
    FollowWindow();
    App().Polling.Subscribe(*this, &Display::Poll);
}

void Display::FollowWindow() {
    Screen::Current().SetSize(_window->PictureSize());
}

Display::~Display() = default;

void Display::KeepFirstFrame(Picture shown) {
    std::string key = std::exchange(_firstFrameKey, {});
    const Picture before = std::exchange(_shownBeforeFirstFrame, {});
    const DrawingCache* cache = App().Find<DrawingCache>();
    // A window that the desktop made another size than it asked for would never find what it keeps.
    if (!cache || shown.Size() != _firstFrameSize || shown == before) return;
    // The cache is copied, as it may go before the display; the pixels go once they are written, rather than with the
    // task.
    _keepingFirstFrame =
        std::async(std::launch::async, [cache = *cache, key = std::move(key), shown = std::move(shown)]() mutable {
            const Picture pixels = std::move(shown);
            cache.Keep(key, pixels);
        });
}

Picture Display::Capture(Vec2 pixels, Node* subtree) {
    const Display* display = App().Find<Display>();
    Window* window = display ? display->_window.get() : App().State<HiddenWindow>().window.get();
    if (!window) return {};
    return window->Render(
        Painter::PaintFrame(subtree ? *subtree : App().Root(), pixels == Vec2{} ? Screen::Current().Size() : pixels));
}

void Display::SetIcon(const Picture& icon) {
    if (!icon.IsEmpty()) _window->SetIcon(icon);
}

void Display::Hide() {
    _window->Hide();
}

float Display::PixelsPerWorldUnit() const {
    return _window->PictureSize().y / Screen::Current().WorldSize().y;
}

bool Display::Draw() {
    if (App().IsPaused() || !App().TakeNeedsDrawing()) return false;
    for (const auto& texture : Sprite::TakePrepared()) _window->UploadAhead(texture);
    const DrawList list = Painter::PaintFrame(App().Root(), _window->PictureSize());
    if (_firstFrameKey.empty()) {
        _window->Present(list);
    } else {
        Picture shown;
        _window->Present(list, &shown);
        KeepFirstFrame(std::move(shown));
    }
    return true;
}

void Display::LetGoOfUndrawn() {
    const auto prepared = Sprite::TakePrepared();
    Sprite::LetGoOfUndrawn();
    _window->ForgetUnusedTextures();
    // Uploading a large picture takes longer than a frame allows, so while things move it is spread over frames, and
    // while nothing does it is finished.
    for (const auto& texture : prepared) _window->UploadAhead(texture);
    _window->FinishUploads();
    _window->LetGoOfLastFrame();
}

bool Display::WaitForInput(double seconds) {
    return _window->WaitForEvent(seconds);
}

void Display::Poll() {
    using Kind = InputEvent::Kind;
    const Screen& screen = Screen::Current();
    while (auto event = _window->NextEvent()) {
        switch (event->Type) {
            case Kind::Pause: App().SetPaused(true); break;
            case Kind::Resume: App().SetPaused(false); break;
            case Kind::Redraw:
                FollowWindow();
                App().Invalidate();
                break;
            case Kind::Quit: App().Quit(); break;
            default: event->Position = screen.ToWorld(event->Position * screen.Size()); screen.Input.Raise(*event);
        }
    }
}

}  // namespace tavik
