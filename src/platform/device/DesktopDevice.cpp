/*
 * Does the game's work outside its window through SDL, GLib and helper programs. Requests answered
 * later leave their callback in a field, and Poll, which has to be called again and again,
 * delivers the answer. A picture comes from the output of a picker program or, where none starts,
 * from a file dropped on the window, and both ways end in FinishPick. Vibrations share one end
 * time, which StartVibration sets and ChangeVibration only reads.
 */
#include "platform/device/DesktopDevice.h"

#include <SDL.h>
#include <glib.h>

#include <limits>

#include "base/Geometry.h"
#include "base/Log.h"
#include "platform/MainLoop.h"
#include "platform/device/ChildProcess.h"
#include "platform/storage/Files.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOpenableSchemes[] = {"https://", "http://", "mailto:"};
/// Seconds between looks at whether the player has closed the file picker.
constexpr double kPickerPace = 1.0 / 3;

struct Pulse {
    Vibration Level;
    float Seconds;
};

/// In the order of `HapticPreset`.
constexpr Pulse kPulses[] = {
    {{0.25f, 0.9f}, 0.03f}, {{0.5f, 0.6f}, 0.15f}, {{0.8f, 0.4f}, 0.25f}, {{0.3f, 0.5f}, 0.04f},
    {{0.6f, 0.5f}, 0.08f},  {{1.0f, 0.2f}, 0.16f}, {{1.0f, 1.0f}, 0.04f}, {{0.3f, 0.0f}, 0.16f},
};

class DesktopDevice final : public Device {
public:
    ~DesktopDevice() override {
        // The watch holds a bare pointer to this object, so it must not outlive it. The controller
        // is closed before the subsystem it belongs to.
        SDL_DelEventWatch(WatchForDrop, this);
        if (_controller) SDL_GameControllerClose(_controller);
        if (_controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    double Poll() override {
        if (_picker && _picker->HasEnded()) {
            // Moved out before the callback runs, so that a callback asking for another picture
            // starts a new picker instead of finding this one still open.
            const std::unique_ptr<ChildProcess> picker = std::move(_picker);
            FinishPick(picker->Succeeded() ? std::optional<fs::path>(Trim(picker->Output())) : std::nullopt);
        }
        if (_dropped) FinishPick(std::exchange(_dropped, {}));
        std::exchange(_advertisingAnswered, {})(AdvertisingId{});
        // A picker's end wakes nothing, so it is looked for a few times a second.
        return _picker ? kPickerPace : std::numeric_limits<double>::infinity();
    }

    std::string SystemLanguage() const override {
        // The first name is the one the player prefers most; "ka_GE.UTF-8" is cut at the
        // underscore and gives "ka".
        const std::string_view locale = g_get_language_names()[0];
        return std::string(locale.substr(0, locale.find_first_of("_.@")));
    }

    void KeepScreenAwake() override { SDL_DisableScreenSaver(); }

    void OpenUrl(const std::string& url) override {
        if (std::ranges::none_of(kOpenableSchemes, [&url](auto scheme) { return url.starts_with(scheme); })) {
            log::Error("Only web and mail links are opened");
        } else if (SDL_OpenURL(url.c_str()) != 0) {
            log::Error("Could not open a link: {}", SDL_GetError());
        }
    }

    void Share(const std::string& /*title*/, const std::string& text) override {
        if (SDL_SetClipboardText(text.c_str()) == 0) {
            NoticeRaised.Raise(Notice::CopiedToClipboard);
        } else {
            log::Error("Could not copy to the clipboard: {}", SDL_GetError());
        }
    }

    void PickPicture(const std::string& title, PickCallback picked) override {
        _picked = std::move(picked);
        if (_picker) return;
        constexpr const char* patterns = "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG";
        // Each word reaches the program as it is, so a title with spaces or quotes needs no
        // escaping.
        _picker = ChildProcess::Start({"zenity", "--file-selection", "--title", title, "--file-filter", patterns});
        if (!_picker) _picker = ChildProcess::Start({"kdialog", "--title", title, "--getopenfilename", ".", patterns});
        if (_picker) return;

        // Removed first, since a second request made before any file is dropped would otherwise
        // add the watch twice.
        SDL_DelEventWatch(WatchForDrop, this);
        SDL_AddEventWatch(WatchForDrop, this);
        NoticeRaised.Raise(Notice::DropPictureHere);
    }

    std::optional<fs::path> SaveToGallery(std::string_view album, std::string_view fileName,
                                          std::string_view png) override {
        const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
        const fs::path folder = pictures ? fs::path(pictures) : fs::path(g_get_home_dir()) / "Pictures";
        // Only the last part of the file name is kept: "a/b.png" is saved as "b.png" in the
        // album's folder.
        const fs::path path = folder / album / fs::path(fileName).filename();
        return ReplaceFile(path, png) ? std::optional(path) : std::nullopt;
    }

    void PlayHaptic(HapticPreset preset) override {
        const Pulse& pulse = kPulses[static_cast<int>(preset)];
        StartVibration(pulse.Level, pulse.Seconds, preset);
    }

    void StartVibration(Vibration vibration, float seconds, HapticPreset /*fallback*/) override {
        // Set before the level, because ChangeVibration does nothing once the end has passed.
        _vibrationEnd = SDL_GetTicks64() + std::lround(seconds * 1000);
        ChangeVibration(vibration);
    }

    void ChangeVibration(Vibration vibration) override {
        const Uint64 now = SDL_GetTicks64();
        if (now >= _vibrationEnd || !FindController()) return;
        // A controller has a slow motor and a fast one; the frequency shares the strength between them.
        const float strength = Clamp01(vibration.Amplitude) * SDL_MAX_UINT16;
        // An amplitude of 0.5 with a frequency of 0.6 gives a strength of 32767.5, of which the
        // fast motor gets 19660 and the slow one 13107. The time passed on is what remains, so a
        // change of level does not prolong the vibration.
        const float fast = strength * Clamp01(vibration.Frequency);
        SDL_GameControllerRumble(_controller, static_cast<Uint16>(strength - fast), static_cast<Uint16>(fast),
                                 static_cast<Uint32>(_vibrationEnd - now));
    }

    void RequestAdvertisingId(Callback<const AdvertisingId&> answered) override {
        _advertisingAnswered = std::move(answered);
        WakeMainLoop();  // answered in the next frame, even at rest
    }

private:
    static int WatchForDrop(void* device, SDL_Event* event) {
        // SDL calls this as the event is added to its queue, so the path is only stored here and
        // the callback waits for Poll.
        if (event->type == SDL_DROPFILE) static_cast<DesktopDevice*>(device)->_dropped = event->drop.file;
        return 0;
    }

    void FinishPick(const std::optional<fs::path>& path) {
        SDL_DelEventWatch(WatchForDrop, this);
        // The field is emptied before the call, so a request made inside the callback is not wiped
        // out afterwards.
        std::exchange(_picked, {})(path);
    }

    bool FindController() {
        if (!_controllersStarted) _controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        for (int index = 0; _controllersStarted && !_controller && index < SDL_NumJoysticks(); ++index) {
            // Opening gives null for a joystick that SDL does not know as a game controller, and
            // the search goes on to the next. The one found is kept for later vibrations.
            _controller = SDL_GameControllerOpen(index);
        }
        return _controller;
    }

    std::unique_ptr<ChildProcess> _picker;
    std::optional<fs::path> _dropped;
    PickCallback _picked;
    Callback<const AdvertisingId&> _advertisingAnswered;
    bool _controllersStarted = false;
    SDL_GameController* _controller = nullptr;
    Uint64 _vibrationEnd = 0;
};

}  // namespace

std::unique_ptr<Device> MakeDesktopDevice() {
    return std::make_unique<DesktopDevice>();
}

}  // namespace tavik
