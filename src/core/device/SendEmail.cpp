/*
 * Hands the device a mailto link to the configured support address, with a preset subject and
 * empty body.
 */
#include "core/device/SendEmail.h"

#include "core/GameSettings.h"
#include "core/Managers.h"
#include "platform/device/Device.h"

namespace tavik {

void SendEmail::SendRecoverEmail() const {
    App().Get<Device>().OpenUrl("mailto:" + Managers::Settings().SupportEmail + "?subject=Question&body=");
}

}  // namespace tavik
