/*
 * Puts the main menu scene together from views that other folders build, and wires their buttons
 * to each other. BuildMainMenu comes first, since its result holds the popups, animator and
 * profile mover that the later steps attach to.
 */
#include "accounts/ProfileScreens.h"
#include "accounts/signin/MenuPopups.h"
#include "app/scenes/Scenes.h"
#include "core/debug/DebugPanel.h"
#include "core/ui/popups/GeneralPopups.h"
#include "core/ui/popups/MessagePopups.h"
#include "engine/draw/Image.h"
#include "engine/widgets/Button.h"
#include "lobby/chips/RechargeButton.h"
#include "lobby/loading/LoadingScreens.h"
#include "lobby/menu/MainMenu.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/menu/ProfileMover.h"
#include "lobby/rooms/Invitations.h"
#include "lobby/rooms/Rooms.h"
#include "store/StoreLayout.h"

namespace tavik {
namespace {

/// The player's own profile, and what its strip leads to.
void BuildProfiles(const MainMenu& menu) {
    BuildProfilePopups(menu.Popups);
    const OwnProfileView profile = BuildOwnProfile(*menu.Animator.UserProfile);
    profile.Close.OnClick(menu.Profile, &ProfileMover::Hide);
    profile.HallOfFame.OnClick(menu.Animator, &MenuAnimator::ProfileToHallOfFame);

    // The way back from the hall of fame, the counterpart of the click wired above.
    BuildHallOfFame(*menu.Animator.HallOfFame).OnClick(menu.Animator, &MenuAnimator::HallOfFameToProfile);

    // Built before the store, which is given this button's currency counter and destination.
    const RechargeButton& refill =
        BuildRechargeButton(profile.Balance, profile.Chips, profile.ChipIcon.Owner(), menu.Popups);
    BuildStore(menu.Popups, {refill.CurrencyCounter, refill.CurrencyDestination});
    MakeStoreButton(profile.Store);
}

}  // namespace

void BuildMainMenuScene(Node& root) {
    const MainMenu menu = BuildMainMenu(root);
    BuildProfiles(menu);
    BuildRooms(root, menu);

    // Lets the debug panel launch the loading screen by binding its hook to that screen's method.
    BuildDebugPanel(menu.Home).LaunchLoading = {menu.LoadingScreenWithoutLoading, &LoadingScreenLogic::LounchLoading};
    BuildRateUsPopup(menu.Popups);
    BuildAccountServices(menu.Popups);
    ui::AddMessagePopups(menu.Popups);
    BuildMenuInvitations(menu.Popups, menu.Animator);
}

}  // namespace tavik
