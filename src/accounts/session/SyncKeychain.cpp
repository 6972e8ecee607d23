#include "accounts/session/SyncKeychain.h"

#include "accounts/session/AuthManager.h"
#include "accounts/session/KeychainHelper.h"
#include "base/Algorithms.h"
#include "core/Managers.h"
#include "net/HttpWrapper.h"
#include "records/TSession.h"

namespace tavik {

void SyncKeychain::Subscribe() {
    Managers::Auth().PassedAuthorization.Subscribe(*this, &SyncKeychain::Auth_PassedAuthorization);
}

void SyncKeychain::UnSubscribe() {
    Managers::Auth().Unsubscribe(*this);
}

void SyncKeychain::Auth_PassedAuthorization(const HttpResponseResult& result) {
    if (result.Success) TrySync(result);
}

void SyncKeychain::TrySync(const HttpResponseResult& result) {
    const std::vector<KeychainProfile> profiles = KeychainHelper::GetAllProfiles();
    const TSession session(Json::Parse(result.DataAsText()));
    log::Info("iOS Keychain. TrySync. profiles.count: {}", profiles.size());
    if (session.IOSSub.empty()) {
        log::Info("iOS Keychain. TrySync. no ios_sub");
    } else if (!FindBy(profiles, &KeychainProfile::IOSSub, session.IOSSub)) {
        KeychainHelper::AddCurrentProfile({session.IOSSub, session.UserId, session.Username});
    }
}

}  // namespace tavik
