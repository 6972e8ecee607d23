/*
 * Owns one game and lets it be quit and started again while its device, options and data folder
 * live on. The constructor completes the options and then goes through `Restart`, so a first start
 * and a later one take the same path. Frames are passed to the stage, which steps all the games
 * that have entered it, not just this one.
 */
#include "drive/Driver.h"

#include "app/Game.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "drive/Stage.h"
#include "engine/Application.h"
#include "engine/Localization.h"

namespace tavik {
namespace {

/// A restarted game must not throw the same dice again.
constexpr std::uint64_t kSeedsApart = 1'000'003;

}  // namespace

Driver::Driver(Stage& stage, DriverOptions options) : _stage(stage), _options(std::move(options)) {
    if (!stage.Host().empty()) _options.Settings.Set("BackendEnviroment", "dev").Set("DevHost", stage.Host());
    _device->Language = _options.SystemLanguage;
    Restart();
}

Driver::~Driver() {
    Quit();
}

void Driver::OpenLink(const std::string& url) {
    Use();
    _device->LinkOpened.Raise(url);
}

void Driver::Pause() {
    Use().SetPaused(true);
}

void Driver::Resume() {
    Use().SetPaused(false);
}

void Driver::UntilScene(std::string_view scene, double patience) {
    Until(
        fmt::format("the scene \"{}\"", scene), [&] { return App().SceneName() == scene; }, patience);
}

// As the settings screen does it: the stored choice first, so that what follows the change reads the new one.
void Driver::Language(std::string_view language) {
    Use();
    if (const auto* known = Localization::FindLanguage(language))
        Managers::Preferences().SetCurrentLanguage(*MemberNamed<TLanguage>(kLanguageNames, known->Name));
    Pilot::Language(language);
}

// The stage holds a bare pointer to the application, so it must let go before the application is
// destroyed. A second call does nothing.
void Driver::Quit() {
    if (_app) _stage.Leave(*_app);
    _app.reset();
}

void Driver::Restart() {
    Quit();
    // The first start uses the seed as given, later ones move on by `kSeedsApart`: seed 1 gives 1,
    // then 1000004, then 2000007.
    _app = std::make_unique<Application>(_options.Seed + kSeedsApart * _starts++, _stage.Now());
    // The exchange empties the option, so only the first start is opened by the link.
    _device->StartLink = std::exchange(_options.Link, {});
    Screen::Current().SetSize(_options.Size);
    _stage.Enter(*_app);
    InstallGame(*_app, {DataFolders::Within(DataDir()), _options.Settings, _device, nullptr});
    // Comes before the start scene is loaded, so that the scene is built with this language
    // already set.
    if (!_options.Language.empty() && !Localization::Current().SetLanguage(_options.Language)) {
        throw DriveError(fmt::format("no language {}", _options.Language));
    }
    _app->LoadScene(scenes::kStart);
}

Application& Driver::Use() {
    if (!_app) throw DriveError("the game has been quit");
    _app->MakeCurrent();
    return *_app;
}

void Driver::StepFrame() {
    _stage.StepFrame();
}

}  // namespace tavik
