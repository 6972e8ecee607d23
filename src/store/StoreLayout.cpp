/*
 * Hooks the store into the scenes. The shop and starter pack popups are registered with the popup
 * controller and built on their first showing, while the purchase popups and the flying chips are
 * built at once. A store button opens the shop through a PopupShow on its own node, and a marker
 * beside it holds the badge. The skins panel stacks two lists in one scroll column.
 */
#include "store/StoreLayout.h"

#include "core/ui/Kit.h"
#include "core/ui/popups/PopupController.h"
#include "core/ui/popups/PopupShow.h"
#include "store/chips/CoinsSpawner.h"
#include "store/offers/SpecialOfferLayout.h"
#include "store/offers/SpecialOfferViews.h"
#include "store/screens/StoreScreens.h"
#include "store/skins/SkinsStore.h"

namespace tavik {
namespace {

/// Keeps the scroll bar off the rows.
constexpr float kScrollBarRoom = 10;

}  // namespace

void BuildStore(Node& popups, const BalanceView& balance) {
    // Until it is opened the store hears of nothing that it would not read again on opening.
    const Ref<Node> parent = popups;
    // The callback runs after BuildStore has returned, so it holds a Ref and builds nothing if the
    // parent is gone by then.
    Popups().AddOnFirstShow({PopupType::Shop}, [parent] {
        if (parent) BuildShopPopup(*parent);
    });
    Popups().AddOnFirstShow({PopupType::SpecialOfferStarterPack}, [parent] {
        if (parent) BuildStarterPackPopup(*parent);
    });
    BuildPurchasePopups(popups, balance);
    BuildCoinsSpawner(popups);
}

void MakeStoreButton(Button& button) {
    Node& node = button.Owner();
    auto& marker = node.Add<SpecialOfferMarker>();
    marker.Container = ui::At(ui::Named("OfferBadge", ui::Badge(node, Literal("%"))), align::Right, {-12, 0}).Root;
    button.OnClick(node.Add<PopupShow>(PopupType::Shop), &PopupShow::Show)
        .OnClick(marker, &SpecialOfferMarker::ClickOpenShop);
}

Node& BuildSkinsPanel(Node& parent) {
    ScrollView& panel = ui::Grow(ui::Named("Skins", ui::ScrollColumn(parent, {.Padding = {0, 0, kScrollBarRoom, 0}})));
    ui::Caption(panel.Content(), "Store/Skins/NextGame");
    BuildSkinsList(panel.Content(), SkinType::Table, false);
    BuildSkinsList(panel.Content(), SkinType::Deck, false);
    return panel.Owner();
}

}  // namespace tavik
