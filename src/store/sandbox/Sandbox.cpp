#include "store/sandbox/Sandbox.h"

#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/ui/Kit.h"
#include "engine/draw/Canvas.h"

namespace tavik {
namespace {

constexpr int kSheetOrder = 500;

}  // namespace

void ConnectSandbox() {
    if (!IsSandboxConnected()) return;
    App().Provide<Billing>(std::unique_ptr<Billing>(std::make_unique<SandboxBilling>()));
    App().Provide<AdMediation>(std::unique_ptr<AdMediation>(std::make_unique<SandboxAds>()));
}

bool IsSandboxConnected() {
    return Managers::Settings().BackendEnviroment == BackendEnv::dev;
}

ui::DialogView OpenSandboxSheet(std::string name, Words title) {
    Node& canvas = App().Root().AddChild("Sandbox").Add<Canvas>(kSheetOrder).Owner();
    // The caller gets only the view back and reaches this canvas as the parent of the sheet's
    // root.
    canvas.KeepAcrossScenes();
    const ui::DialogView sheet = ui::DialogFrame(canvas, std::move(name), std::move(title));
    ui::Badge(ui::Row(sheet.Body, {.Along = Align::Center}), "Store/Sandbox/Badge", theme::kMuted);
    // Both parts are switched on here, so the sheet shows as soon as it is built, without a popup
    // being opened.
    sheet.Backdrop.SetActive(true);
    sheet.Content.SetActive(true);
    return sheet;
}

}  // namespace tavik
