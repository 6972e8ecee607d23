#pragma once

#include <memory>

#include "app/Game.h"
#include "core/Managers.h"
#include "net/Network.h"
#include "platform/device/RecordingDevice.h"
#include "support/FakeNetwork.h"
#include "support/TemporaryFolder.h"

namespace tavik {

/// The game with all its services, but no scene, on a data folder of its own. The services start when one is first
/// asked for. A test that uses it links `tavik_app`.
class TestGame {
public:
    log::Capture Log;
    TemporaryFolder Folder;
    std::shared_ptr<RecordingDevice> Device = std::make_shared<RecordingDevice>();
    std::shared_ptr<FakeHttp> Server = std::make_shared<FakeHttp>();
    std::shared_ptr<FakeWebSockets> WebSockets = std::make_shared<FakeWebSockets>();

    explicit TestGame(Json settings = {}) { Restart(std::move(settings)); }

    void Quit() { _app.reset(); }
    /// Quits, and starts again on the same data folder.
    void Restart(Json settings = {}, DateTime now = Application::kTestEpoch) {
        Quit();
        _app = std::make_unique<Application>(1, now);
        InstallNetwork(*_app, Server, WebSockets);
        InstallGame(*_app, {DataFolders::Within(Folder.Path()), std::move(settings), Device});
    }

    void Run(double seconds) { _app->StepFor(seconds); }

private:
    std::unique_ptr<Application> _app;
};

}  // namespace tavik
