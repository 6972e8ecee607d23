/*
 * Opens the update popup when AuthManager raises LegacyClient, listening from Start on, and leads
 * the player to the store page named by the settings.
 */
#include "accounts/startup/PopupUpdateClient.h"

#include "accounts/session/AuthManager.h"
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/ui/popups/PopupController.h"
#include "platform/device/Device.h"

namespace tavik {

void PopupUpdateClient::Start() {
    Managers::Auth().LegacyClient.Subscribe(*this, [] { Popups().ShowPopup(PopupType::UpdateClient); });
}

void PopupUpdateClient::OpenMarketPage() {
    App().Get<Device>().OpenUrl(Managers::Settings().StorePage());
}

}  // namespace tavik
