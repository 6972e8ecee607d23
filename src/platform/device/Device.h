#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/Event.h"

namespace tavik {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

/// The strength and the pitch of a vibration, each from 0 to 1.
struct Vibration {
    float Amplitude = 0;
    float Frequency = 0;

    bool operator==(const Vibration&) const = default;
};

struct AdvertisingId {
    std::string Id;
    bool TrackingEnabled = false;
};

/// What the device does for the game outside its window: `App().Get<Device>()`. Answers arrive in `Poll`.
class Device {
public:
    /// What a desktop has to tell the player where a phone would show a sheet of its own.
    enum class Notice { CopiedToClipboard, DropPictureHere };
    /// Receives the chosen file, or nothing when the player cancels.
    using PickCallback = Callback<const std::optional<std::filesystem::path>&>;

    virtual ~Device() = default;

    /// Returns the seconds by which it would look again for an answer that comes without waking the main loop;
    /// infinity when none is awaited.
    virtual double Poll() = 0;

    /// Two lower-case letters: "en", "ru", "ka".
    virtual std::string SystemLanguage() const = 0;
    virtual void KeepScreenAwake() = 0;

    /// Opens a web page or a mail link in the player's own program.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Share(const std::string& title, const std::string& text) = 0;
    /// While the picker is open, another call only changes who receives the answer.
    virtual void PickPicture(const std::string& title, PickCallback picked) = 0;
    /// Where the picture went, or nothing when it could not be saved.
    virtual std::optional<std::filesystem::path> SaveToGallery(std::string_view album, std::string_view fileName,
                                                               std::string_view png) = 0;

    virtual void PlayHaptic(HapticPreset preset) = 0;
    /// `fallback` is played instead by a device that cannot hold a level.
    virtual void StartVibration(Vibration vibration, float seconds, HapticPreset fallback) = 0;
    /// Changes the vibration that is playing, if there is one.
    virtual void ChangeVibration(Vibration vibration) = 0;

    virtual void RequestAdvertisingId(Callback<const AdvertisingId&> answered) = 0;

    /// The link that the game was started with, if any.
    std::string StartLink;
    /// A link that arrives while the game runs.
    Event<const std::string&> LinkOpened;
    Event<Notice> NoticeRaised;
};

}  // namespace tavik
