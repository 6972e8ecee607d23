/*
 * Loads the settings on demand and starts the services once. Services are added first, then the
 * settings are loaded if still absent, and `StartServices` runs only when they are there.
 */
#include "core/Managers.h"

#include "core/GameSettings.h"

namespace tavik {

const GameSettings& Managers::Settings() {
    Managers* locator = Instance();
    if (locator && !locator->_settings) locator->InitSettings();
    if (!locator || !locator->_settings) log::Fatal("there are no settings");
    return *locator->_settings;
}

void Managers::InitSettings() {
    log::Info("INIT SETTINGS");
    if (auto settings = GameSettings::Load(App().State<Setup>().SettingsOverlay)) {
        _settings = std::make_shared<GameSettings>(std::move(*settings));
    } else {
        log::Error("Error getting GameSettings in InitAPI: \"{}\" is missing or unreadable", GameSettings::kResource);
    }
}

void Managers::Init() {
    // The flag is set before the work, so a service lookup made during `AddServices` returns from
    // here at once instead of starting everything again.
    if (std::exchange(_initiated, true)) return;
    log::Info("Game Managers Init");
    Owner().KeepAcrossScenes();

    const Setup& setup = App().State<Setup>();
    if (setup.AddServices) setup.AddServices(*this);
    if (!_settings) InitSettings();
    if (_settings && setup.StartServices) setup.StartServices();
}

}  // namespace tavik
