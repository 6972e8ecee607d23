/*
 * Opens the way to creating or joining a custom room, after a check of server access, and decides
 * which of the two create buttons shows. The profile is read when the component is enabled; a
 * purchase event can unlock creating in between.
 */
#include "lobby/rooms/RoomMenu.h"

#include "base/Algorithms.h"
#include "core/Managers.h"
#include "core/PurchaseEvents.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/popups/PopupShow.h"
#include "lobby/menu/MenuAnimator.h"

namespace tavik {
namespace {

constexpr std::string_view kPaidProfiles[] = {"full_version", "tavik_premium_profile",    "premium_profile",
                                              "vip_profile",  "vip_profile_subscription", "tavik_vip_profile"};
constexpr float kUnlockDelay = 0.5f;

}  // namespace

void RoomMenu::OnEnable() {
    const UserPreferenceManager& preferences = Managers::Preferences();
    // Without a rating the second test is skipped, and creating stays locked.
    AllowCreating(preferences.HasUserRating() && preferences.UserRating().PayedGroup > ProfileType::normal);
}

void RoomMenu::Start() {
    Managers::Purchases().OnProductPurchased.Subscribe(*this, &RoomMenu::ProductPurchased);
}

void RoomMenu::CreateRoom() {
    if (CheckServerAccess()) MenuAnimator->SelectGameToRoomCreate();
}

void RoomMenu::JoinRoom() {
    if (CheckServerAccess()) MenuAnimator->SelectGameToRoomList();
}

void RoomMenu::ProductPurchased(bool success, int /*code*/, const std::string& productId) {
    // A paid profile unlocks the button half a second later; a failed purchase or another product
    // changes nothing.
    if (success && Includes(kPaidProfiles, productId)) Invoke(&RoomMenu::SetRoomButtonEnabled, kUnlockDelay);
}

void RoomMenu::AllowCreating(bool allowed) {
    ButtonPrepareRoom->SetActive(allowed);
    FakeButtonPrepareRoom->SetActive(!allowed);
}

}  // namespace tavik
