/*
 * Holds what the platform buttons share: Begin records the purpose and covers the screen, and Send
 * then uses that purpose to link or sign up, so Begin must come first.
 */
#include "accounts/signin/platforms/PlatformButton.h"

#include "accounts/session/AuthManager.h"
#include "core/Managers.h"
#include "core/device/AnalyticsManager.h"
#include "platform/social/SocialNetworks.h"

namespace tavik {

SocialNetworks& PlatformButton::Networks() {
    return App().Get<SocialNetworks>();
}

void PlatformButton::Begin(Purpose purpose) {
    _append = purpose == Purpose::Link;
    Managers::Analytics().SendAuthTry(NameOf(_platform));
    Cover(true);
}

void PlatformButton::Send(AuthParams params) {
    params.AuthType = _platform;
    AuthManager& auth = Managers::Auth();
    const bool sent = _append ? auth.Append(params) : auth.SignUp(params);
    // Nothing went out, so no reply will come to end the attempt.
    if (!sent) GiveUp();
}

void PlatformButton::Cover(bool covered) const {
    if (Block) Block->SetActive(covered);
}

}  // namespace tavik
