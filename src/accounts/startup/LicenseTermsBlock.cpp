/*
 * Compares the accepted terms version with the server's, then either resumes AuthStarter or opens
 * the terms popup, whose Confirm resumes it instead. Confirm stores the version that Check
 * fetched.
 */
#include "accounts/startup/LicenseTermsBlock.h"

#include "accounts/startup/AuthStarter.h"
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/popups/PopupController.h"
#include "net/HttpWrapper.h"
#include "platform/device/Device.h"
#include "records/ServerMeta.h"

namespace tavik {

void LicenseTermsBlock::Check() {
    const auto onReply = [this](const HttpResponseResult& /*result*/, const LicenseTermsVersionVersion* server) {
        if (server) _ServerVersion = server->Version;
        const int accepted = Managers::Preferences().LicenseTermsVersion();
        // Accepted 2 against server 3 opens the popup. If the first check gets no version,
        // _ServerVersion is still -1 and an accepted version from 0 up goes on.
        if (accepted >= 0 && accepted >= _ServerVersion) return AuthStarter->ContinueStart();
        Popups().ShowPopup(PopupType::LicenseTermsVersion);
    };
    Managers::Http().GetLicenseTermsVersion({*this, onReply});
}

void LicenseTermsBlock::Show() {
    Block->SetActive(true);
}

void LicenseTermsBlock::Confirm() {
    // Without a version above 0 nothing is stored, yet the start goes on.
    if (_ServerVersion > 0) Managers::Preferences().SetLicenseTermsVersion(_ServerVersion);
    Popups().HidePopup(PopupType::LicenseTermsVersion);
    AuthStarter->ContinueStart();
}

void LicenseTermsBlock::ShowLicenseTerms() {
    App().Get<Device>().OpenUrl(Managers::Settings().LicenseTermsUrl);
}

}  // namespace tavik
