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

std::string KeyOfFirstFrame(std::string_view name, Vec2 pixels) {
    return fmt::format("{} at {}x{}, by {}", name, pixels.x, pixels.y, Resources::ProgramBuild());
}

struct HiddenWindow {
    std::unique_ptr<Window> window = Window::OpenHidden();
};

}  // namespace

std::unique_ptr<Display> Display::OpenWindow(const std::string& title, std::string_view firstFrame) {
    const DrawingCache* cache = firstFrame.empty() ? nullptr : App().Find<DrawingCache>();
    Picture kept;
    bool asked = false;  // where the window can show no placeholder, none is kept
    auto window = Window::Open(title, Screen::Current().Size(), [&](Vec2 pixels) {
        asked = true;
        // Room is made only for pixels that are kept: a block so large, freed before the allocator is made lean,
        // would raise the size from which it maps blocks of their own, and it would keep what the first screens'
        // pictures let go of.
        const std::string key = KeyOfFirstFrame(firstFrame, pixels);
        if (!cache || !cache->Holds(key)) return kept;
        kept = Picture(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        if (!cache->Fill(key, kept)) kept = {};
        return kept;
    });
    if (!window) return nullptr;
    auto display = std::make_unique<Display>(std::move(window));
    if (cache && asked) {
        display->_firstFrameKey = firstFrame;
        display->_shownBeforeFirstFrame = std::move(kept);
    }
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
    const std::string name = std::exchange(_firstFrameKey, {});
    const DrawingCache* cache = App().Find<DrawingCache>();
    if (cache && !shown.IsEmpty() && shown != std::exchange(_shownBeforeFirstFrame, {})) {
        // The cache is copied, as the application may end before the file is written; the pixels go once they are,
        // rather than with the task.
        _keepingFirstFrame = std::async(std::launch::async, [cache = *cache, name, shown = std::move(shown)]() mutable {
            const Picture pixels = std::move(shown);
            cache.Keep(KeyOfFirstFrame(name, pixels.Size()), pixels);
        });
    }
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
