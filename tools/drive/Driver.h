#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/Json.h"
#include "drive/Pilot.h"
#include "engine/draw/Screen.h"
#include "platform/device/RecordingDevice.h"
#include "support/TemporaryFolder.h"

namespace tavik {

class Stage;

struct DriverOptions {
    /// Members that replace those of the packaged settings.
    Json Settings = {};
    /// A temporary one when left empty.
    std::optional<std::filesystem::path> DataDir = {};
    Vec2 Size = Screen::kMenuUnits;
    std::uint64_t Seed = 1;
    /// The device's: "en", "ru" or "ka".
    std::string SystemLanguage = "en";
    /// The words' language before the game has stored one, English when empty. Only through this does a first start
    /// come up in Georgian: a Georgian desktop starts in English.
    std::string Language = {};
    /// The link that the game is started with.
    std::string Link = {};
};

/// One player's whole game, without a window. It starts at the start scene with its first step.
class Driver : public Pilot {
public:
    explicit Driver(Stage& stage, DriverOptions options = {});
    ~Driver() override;

    void OpenLink(const std::string& url);
    void Pause();
    void Resume();
    void UntilScene(std::string_view scene, double patience = kPatience);
    /// As the settings screen would, so the choice is stored.
    void Language(std::string_view language) override;

    /// The stage steps on without this game until it is restarted.
    void Quit();
    /// Quits, and starts again on the same data folder.
    void Restart();
    bool IsRunning() const { return _app != nullptr; }

    Application& Use() override;
    RecordingDevice& Device() const { return *_device; }
    std::filesystem::path DataDir() const { return _options.DataDir.value_or(_scratch.Path()); }

private:
    void StepFrame() override;

    Stage& _stage;
    DriverOptions _options;
    TemporaryFolder _scratch;
    std::shared_ptr<RecordingDevice> _device = std::make_shared<RecordingDevice>();
    std::unique_ptr<Application> _app;
    std::uint64_t _starts = 0;
};

}  // namespace tavik
