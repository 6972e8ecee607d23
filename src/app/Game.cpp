/*
 * Fills an application with what the game needs: folders, preferences, secrets, device and sandbox
 * networks, then the setup of the services and the table of scenes. Nothing is started here; the
 * services are initialised when a scene is built.
 */
#include "app/Game.h"

#include "accounts/signin/platforms/SandboxNetworks.h"
#include "app/Services.h"
#include "app/scenes/Scenes.h"
#include "core/Managers.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/kit/Pieces.h"
#include "platform/device/Device.h"
#include "platform/social/SocialNetworks.h"
#include "platform/storage/SecureStore.h"

namespace tavik {
namespace {

struct Scene {
    std::string_view Name;
    void (*Build)(Node& root);
};

constexpr Scene kScenes[] = {
    {scenes::kStart, BuildStartScene},
    {scenes::kAuthorization, BuildAuthorizationScene},
    {scenes::kMainMenu, BuildMainMenuScene},
    {scenes::kGamePlay, BuildGamePlayScene},
    {scenes::kServerUnavailable, BuildServerUnavailableScene},
};

void ShowNotice(Device::Notice notice) {
    ui::Toast(notice == Device::Notice::CopiedToClipboard ? "Device/Copied" : "Device/DropPicture");
}

}  // namespace

void InstallGame(Application& app, Installation installation) {
    app.MakeCurrent();
    // The folders are moved out of the installation, so the lines below read them through this
    // reference.
    const DataFolders& folders = app.Provide(std::make_shared<DataFolders>(std::move(installation.Folders)));
    app.Provide(std::make_shared<KeyValueStore>(folders.Data / "preferences.json"));
    app.Provide<SecureStore>(installation.Secrets ? installation.Secrets
                                                  : std::make_shared<FileSecureStore>(folders.Data));
    Device& device = app.Provide(std::move(installation.Device));
    app.Polling.Subscribe(app, [&app, &device] { app.WakeWithin(device.Poll()); });
    device.NoticeRaised.Subscribe(app, ShowNotice);
    app.Provide(MakeSandboxNetworks(ShowSandboxLogin));

    // The two functions are only stored here, for Managers to find; they are not called yet.
    app.State<Managers::Setup>() = {std::move(installation.Settings), AddServices, StartServices};
    for (const auto [name, build] : kScenes) {
        app.AddScene(std::string(name), [build](Node& root) {
            // Runs ahead of each scene's views, whichever scene is loaded first, because the views
            // expect started services. It is therefore called again at every later scene.
            Managers::Instance()->Init();
            build(root);
        });
    }
}

}  // namespace tavik
