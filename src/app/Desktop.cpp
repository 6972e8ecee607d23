#include "app/Desktop.h"

#include <functional>
#include <future>
#include <locale>
#include <thread>

#include "accounts/startup/AuthStarter.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "base/Crypto.h"
#include "base/Log.h"
#include "base/LogFile.h"
#include "core/debug/TDebug.h"
#include "core/device/QualityManager.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/Theme.h"
#include "engine/Application.h"
#include "engine/FrameSteps.h"
#include "engine/Localization.h"
#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Sprite.h"
#include "lobby/menu/MainMenu.h"
#include "net/Network.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/Uptime.h"
#include "platform/graphics/DrawingCache.h"
#include "platform/graphics/TextLayout.h"
#include "platform/graphics/Window.h"
#include "platform/net/HttpTransport.h"
#include "platform/sound/DeferredMixer.h"
#include "platform/sound/DeviceMixer.h"
#include "platform/sound/SilentMixer.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/SecureStore.h"

namespace tavik {
namespace {

using namespace std::chrono_literals;
using Span = std::chrono::duration<double>;

constexpr Span kFrame = 1.0s / QualityManager::kTargetFrameRate;
/// For so long after a frame begins, what falls due or comes back is taken before the frame is painted, which leaves
/// the rest of the frame for the painting. A frame that follows none waits for no refresh, so its time counts from the
/// end of its step.
constexpr Span kTakingWithinFrame = kFrame / 3;
/// A rest ends by then even with nothing due, so that whatever has no way to wake the loop is late rather than lost.
constexpr Span kLongestRest = 10s;
constexpr std::string_view kLogFile = "tavik.log";

/// The type of the start screen and of the menu after it. Each size and weight takes a couple of milliseconds to find
/// its fonts for, so they are found while the window opens.
std::vector<TextStyle> FirstScreensType() {
    using enum FontWeight;
    return {{.Size = 24, .IsIcon = true},
            {.Size = 15},
            {.Size = theme::kTextSize},
            {.Size = theme::kCaptionSize},
            {.Size = 17},
            {.Size = 24},
            {.Size = theme::kTextSize, .Weight = Medium},
            {.Size = theme::kHeadingSize, .Weight = Medium},
            {.Size = 28, .Weight = Medium},
            {.Size = theme::kTitleSize, .Weight = Medium},
            {.Size = theme::kDisplaySize, .Weight = Medium}};
}

/// Takes only the way numbers are written, which leaves the C libraries and their parsers on the plain locale.
void AdoptUsersNumberFormat() try {
    std::locale::global(std::locale().combine<std::numpunct<char>>(std::locale("")));
} catch (const std::runtime_error&) {
    log::Warning("The system's locale is not installed, so numbers are written with a decimal point");
}

int HandOver(const FolderLock& lock, const std::string& link) {
    if (!link.empty() && !lock.HandOver(link)) {
        log::Error("Tavik is already running on this data folder, and the link could not be handed to it");
        return EXIT_FAILURE;
    }
    log::Info("Tavik is already running on this data folder{}", link.empty() ? "" : "; it has been given the link");
    return EXIT_SUCCESS;
}

int Play(const CommandLine& line, const DataFolders& folders, FolderLock& lock) {
    // Only the instance that holds the folder may start its log afresh.
    const std::filesystem::path logPath = folders.State / kLogFile;
    const log::File logFile(logPath);
    if (!logFile.Problem().empty()) log::Warning("Cannot keep the log in {}: {}", logPath.string(), logFile.Problem());
    AdoptUsersNumberFormat();
    Application app(SecureRandom(), std::chrono::floor<DateTime::duration>(std::chrono::system_clock::now()));
    if (line.Size) Screen::Current().SetSize(*line.Size);
    // A drawing drawn at a size in an earlier start is read back as pixels instead of being drawn again.
    app.Provide(std::make_shared<DrawingCache>(folders.Cache / "drawings"));
    // The first screen's largest pictures and the menu's, its words, its fonts, the window's icon, its drawing driver
    // and the libraries of sound, the keyring and the web take long to make or load, so that is done while the window
    // opens. A thread that loads a library holds the loader's lock, which a thread started meanwhile waits for, and the
    // first screen's text starts one; so the libraries come last, on one thread, starting with the drawing driver that
    // the window waits for, and are all loaded before the first screen is built.
    Localization::ReadTermsInBackground();
    TextLayout::PrepareFontsInBackground(FirstScreensType());
    PrepareStartScreen();
    PrepareMainMenu();
    std::future<Picture> icon =
        std::async(std::launch::async, [art = Sprite::Art("brand/icon")] { return art.ToPicture(); });
    const std::future<void> libraries = std::async(std::launch::async, [] {
        Window::LoadDriverAhead();
        LoadSoundLibrary();
        LoadKeyringLibrary();
        LoadWebLibrary();
    });
    std::unique_ptr<Display> window = Display::OpenWindow("Tavik", "the first frame of the start");
    if (!window) return EXIT_FAILURE;
    Display& display = app.Provide(std::move(window));
    display.SetIcon(icon.get());
    // The sound device opens once the first frame is shown, and until then the game is as silent as without one.
    auto& mixer = static_cast<DeferredMixer&>(app.Provide<Mixer>(std::make_shared<DeferredMixer>(
        std::make_unique<SilentMixer>([&clock = app.Time()] { return clock.RealTime(); }))));
    app.Polling.Subscribe(app, [&app, &mixer] { app.WakeWithin(mixer.Poll()); });
    const auto afterFirstFrame = [&mixer] {
        KeepAllocatorLean();
        if (auto opened = OpenDeviceMixer(Resources::Find("sounds").value_or(""))) mixer.Replace(std::move(opened));
    };

    const std::shared_ptr<Device> device = MakeDesktopDevice();
    device->StartLink = line.Link;
    app.Polling.Subscribe(app, [&lock, &device = *device] {
        for (const std::string& link : lock.TakeLinks()) device.LinkOpened.Raise(link);
    });
    std::unique_ptr<SecureStore> secrets = OpenSecureStore(folders.Data);
    InstallNetwork(app);
    InstallGame(app, {folders, line.Settings, device, std::move(secrets)});

    app.LoadScene(scenes::kStart);
    RunFrames(app, display, afterFirstFrame);
    // The scenes' teardown and the sound devices, which play out what they hold before they close, take a moment
    // that the player who closed the window need not watch.
    display.Hide();
    return EXIT_SUCCESS;
}

}  // namespace

void RunFrames(Application& app, Display& display, std::function<void()> afterFirstPass) {
    using Steady = std::chrono::steady_clock;
    Steady::time_point lastDrawn = Steady::now();
    Span stepped = Uptime();
    Span rest{};  // what the last wait meant to sleep, when it was a rest
    std::string sceneDrawn;
    bool memoryReturned = false;
    bool drewLast = false;
    const FrameSteps steps{[&display](double seconds) { return display.WaitForInput(seconds); },
                           [&] {
                               // The game's date moves with its frames, and must not fall behind when the machine
                               // sleeps.
                               const Span uptime = Uptime();
                               app.Step((uptime - std::exchange(stepped, uptime)).count(),
                                        std::exchange(rest, {}).count());
                           }};
    while (!app.IsQuitting()) {
        const Steady::time_point now = Steady::now();
        steps.Step();
        const Steady::time_point from = drewLast ? now : Steady::now();
        steps.TakeUntil(app, now, from + std::chrono::duration_cast<Steady::duration>(kTakingWithinFrame));
        if (app.IsQuitting()) break;  // a rest now would keep a closed window up until the next thing falls due
        drewLast = display.Draw();
        if (drewLast) {
            lastDrawn = now;
            memoryReturned = false;
            if (sceneDrawn != app.SceneName()) TDebug::Log("First frame of " + (sceneDrawn = app.SceneName()));
        }
        if (afterFirstPass) std::exchange(afterFirstPass, nullptr)();
        if (now - lastDrawn <= kPatience) {
            // A little short of a frame, so that a display that waits for its refresh sets the pace.
            std::this_thread::sleep_until(now + kFrame * 0.9);
        } else {
            if (!std::exchange(memoryReturned, true)) {
                // What a scene or a deal let go of can go back to the system while nothing moves.
                display.LetGoOfUndrawn();
                ReturnFreedMemory();
            }
            // Never sooner than the next frame, for what moves every frame without being drawn.
            rest = std::clamp(Span(app.SecondsUntilDue()), kFrame * 0.9, kLongestRest);
            display.WaitForInput(Span(rest - (Steady::now() - now)).count());
        }
    }
}

int RunOnDesktop(const CommandLine& line) {
    LoadSpareTlsLibraryIdle();  // before the folder's lock starts its listener
    const DataFolders folders = line.DataDir ? DataFolders::Within(*line.DataDir) : DataFolders::OfUser();
    FolderLock lock(folders.Data);
    if (lock.State() == FolderLock::Status::Unusable) {
        log::Error("Cannot use the data folder {}: {}", folders.Data.string(), lock.Problem());
        return EXIT_FAILURE;
    }
    return lock.State() == FolderLock::Status::Held ? Play(line, folders, lock) : HandOver(lock, line.Link);
}

}  // namespace tavik
