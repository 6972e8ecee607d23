#include "accounts/signin/MenuPopups.h"
#include "app/scenes/Scenes.h"
#include "core/debug/DebugPanel.h"
#include "core/ui/popups/GeneralPopups.h"
#include "core/ui/popups/MessagePopups.h"
#include "lobby/loading/LoadingScreens.h"
#include "lobby/menu/MainMenu.h"
#include "store/StoreLayout.h"

namespace tavik {

void BuildMainMenuScene(Node& root) {
    const MainMenu menu = BuildMainMenu(root);
    // PENDING(profiles): the own profile in menu.Animator.UserProfile, the hall of fame, their popups

    // PENDING(lobby): the refill button

    // PENDING(rooms): the panels, the tab's cards, invitations

    BuildStore(menu.Popups, {});  // PENDING(lobby): pass the balance's counter and chip icon; MakeStoreButton(Store)

    BuildDebugPanel(menu.Home).LaunchLoading = {menu.LoadingScreenWithoutLoading, &LoadingScreenLogic::LounchLoading};
    BuildRateUsPopup(menu.Popups);
    BuildAccountServices(menu.Popups);
    ui::AddMessagePopups(menu.Popups);
}

}  // namespace tavik
