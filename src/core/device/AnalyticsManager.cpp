/*
 * Reports a successful sign-in whenever authorization passes, reading the player's current
 * platform at that moment.
 */
#include "core/device/AnalyticsManager.h"

#include "core/Managers.h"
#include "core/SignInState.h"
#include "core/preferences/UserPreferenceManager.h"

namespace tavik {

void AnalyticsManager::Init() {
    Managers::SignIn().PassedAuthorization.Subscribe(
        *this, [this] { SendAuthSuccess(NameOf(Managers::Preferences().CurrentAuthPlatform())); });
}

}  // namespace tavik
