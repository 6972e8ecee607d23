/*
 * Asks the server for the chips balance after sign-in, scene loads, purchases and room changes,
 * writes it into the stored profile and then announces it. Most requests come through Refresh,
 * which first notes whether the change should be seen. That note is a single field read when the
 * reply arrives, so a later request also decides for a reply still under way.
 */
#include "core/catalogue/CurrencyManager.h"

#include "base/Algorithms.h"
#include "core/Managers.h"
#include "core/PurchaseEvents.h"
#include "core/SignInState.h"
#include "core/preferences/UserPreferenceManager.h"
#include "net/HttpWrapper.h"

namespace tavik {
namespace {

/// Time for the server to hand back the stake.
constexpr float kLeaveRoomDelay = 0.25f;

// Buying one of these causes no request for the balance.
constexpr std::string_view kNoChipsProducts[] = {
    "tavik_vip_profile",  "tavik_premium_profile",    "premium_profile",
    "vip_profile",        "vip_profile_subscription", "coffee_cup",
    "full_version",       "booster_multiply_1",       "booster_multiply_2",
    "booster_multiply_3", "booster_protection_loose", "booster_protection_promo",
    "booster_iddqd",      "booster_bot_assistant",    "tavik_booster_bot_assistant",
    "booster_helper_1",   "change_username",
};

}  // namespace

void CurrencyManager::Subscribe() {
    Managers::SignIn().PassedAuthorization.Subscribe(*this, &CurrencyManager::OnUserPassedAuthorization);
    PurchaseEvents& purchases = Managers::Purchases();
    purchases.OnProductPurchased.Subscribe(*this, &CurrencyManager::ProcessProductPurchased);
    purchases.OnInternalProductPurchased.Subscribe(*this, &CurrencyManager::ProcessVirtualProductPurchased);
}

// Has to mirror Subscribe: an event added there needs its counterpart here.
void CurrencyManager::Unsubscribe() {
    Managers::SignIn().PassedAuthorization.Unsubscribe(*this);
    Managers::Purchases().OnProductPurchased.Unsubscribe(*this);
    Managers::Purchases().OnInternalProductPurchased.Unsubscribe(*this);
}

int CurrencyManager::GetChips() const {
    return Managers::Preferences().UserRating().Chips();
}

void CurrencyManager::UpdateChips() {
    const auto onReply = [this](const HttpResponseResult& /*result*/, const CurrencyDTO* chips) {
        UserPreferenceManager& preferences = Managers::Preferences();
        // Without an amount or a stored profile nothing is written and no event is raised, so the
        // old balance stays.
        if (!chips || !preferences.HasUserRating()) return;
        UserRating profile = preferences.UserRating();
        profile.SetChips(chips->Amount);
        // Stored before the event, so a listener that calls GetChips gets the new amount.
        preferences.SetUserRating(profile);
        OnChipsChanged.Raise(chips->Amount, _updateVisible);
    };
    Managers::Http().GetChips({*this, onReply});
}

void CurrencyManager::LeaveRoom() {
    _updateVisible = true;
    Invoke(&CurrencyManager::UpdateChips, kLeaveRoomDelay);
}

void CurrencyManager::LevelWasLoaded(const std::string& /*sceneName*/) {
    // Before sign-in the request is skipped; passing authorization makes its own.
    if (Managers::SignIn().IsAuthorized()) Refresh(Visible::Yes);
}

void CurrencyManager::Refresh(Visible visible) {
    _updateVisible = visible == Visible::Yes;
    UpdateChips();
}

void CurrencyManager::ProcessProductPurchased(bool success, int /*code*/, const std::string& codename) {
    // Failed purchases, empty codenames and the listed products end here. Any other codename
    // refreshes the balance, so a new product needs no entry unless it should be left out.
    if (!success || codename.empty() || Includes(kNoChipsProducts, codename)) return;
    // The purchase screen shows a pack's chips itself.
    Refresh(Contains(codename, "chips_pack") ? Visible::No : Visible::Yes);
}

}  // namespace tavik
