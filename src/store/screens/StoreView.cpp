/*
 * Opens the store at a chosen tab, keeps its chips balance current, fills the cards of chips packs
 * and marks the player's kind of profile. ShowStorePopup sends a tab number with the popup
 * request; StoreView reads it back and leaves the switching to StoreAnimations. The balance is
 * written at each opening and, once Start has subscribed, after each change of chips.
 * ProfileGroupControl takes its state from the stored rating when enabled, and from the purchase
 * event after that.
 */
#include "store/screens/StoreView.h"

#include "base/Algorithms.h"
#include "core/Managers.h"
#include "core/catalogue/CurrencyManager.h"
#include "core/catalogue/ProductListManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/controls/TabGroup.h"
#include "core/ui/popups/PopupController.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "store/InAppManager.h"
#include "store/SkusStorage.h"
#include "store/screens/StoreAnimations.h"

namespace tavik {
namespace {

constexpr std::string_view kPremiumProducts[] = {"tavik_premium_profile", "premium_profile", "full_version"};

}  // namespace

void ShowStorePopup::ShowStore() const {
    Popups().ShowPopup(PopupType::Shop, PopupStoreArgs{.Tab = Tab});
}

void StoreView::Show(PopupInfo info) {
    const auto* args = info.As<PopupStoreArgs>();
    // Opened without arguments, the store shows tab 1. ShowTab is refused during another
    // animation, so the opening uses the immediate form.
    Animations->ShowTabImmediately(args ? args->Tab : 1);
    ShowBalance();
}

void StoreView::ShowTab1() {
    Animations->ShowTab1();
}

void StoreView::ShowTab2() {
    Animations->ShowTab2();
}

void StoreView::ShowTab3() {
    Animations->ShowTab3();
}

void StoreView::Start() {
    Managers::Currency().OnChipsChanged.Subscribe(*this, &StoreView::ShowBalance);
}

void StoreView::ShowBalance() {
    BalanceLabel->SetText(std::to_string(Managers::Currency().GetChips()));
}

void PopupShop::Init(PopupInfo info) {
    const auto* args = info.As<PopupShopArgs>();
    // Counts from 0, unlike PopupStoreArgs: with two switchers, 1 opens the second, while 2 leaves
    // the tab group as it is.
    if (args && args->Tab >= 0 && args->Tab < CountOf(TabSwitchers)) TabGroup->SwitchToTab(*TabSwitchers[args->Tab]);
}

void ChipsPackCard::OnEnable() {
    const ProductDescription* pack = Managers::Products().GetCurrencyPack(Codename);
    if (pack) {
        ProductListManager::SayName(*NameLabel, *pack);
    } else {
        NameLabel->SetText(std::string());
    }
    AmountLabel->SetText(pack ? std::to_string(pack->Chips) : "?");
}

void ProfileGroupControl::UpdateGroups() {
    // Until a rating is stored, the marks and the button stay as they were.
    if (Managers::Preferences().HasUserRating()) SetGroup(Managers::Preferences().UserRating().PayedGroup);
}

void ProfileGroupControl::SetGroup(ProfileType group) {
    if (group != ProfileType::normal && group != ProfileType::premium) return;
    const bool isPremium = group == ProfileType::premium;
    const SkuInfo sku = SkusStorage::GetSkuInfo(ProductId);
    // Can be pressed only by a player without premium, and only if the store has details of the
    // product.
    PremiumButton->SetInteractable(!isPremium && !sku.isEmpty);
    PrmiumPrice->SetText(fmt::format("{} {}", sku.price, sku.priceCurrencyCode)).SetActive(!isPremium);
    for (const auto& mark : {NormalInstalled, NormalBorder}) mark->SetActive(!isPremium);
    for (const auto& mark : {PremiumInstalled, PremiumBorder}) mark->SetActive(isPremium);
}

void ProfileGroupControl::PurchuseProduct() const {
    Managers::InApp().PurchaseProduct(ProductId);
}

void ProfileGroupControl::Start() {
    Managers::InApp().SubscribeProductPurchasedEvent({*this, &ProfileGroupControl::OnProductPurchased});
}

void ProfileGroupControl::OnProductPurchased(bool success, int, const std::string& productId) {
    // Switches the marks directly, without waiting for the stored rating to change.
    if (success && Includes(kPremiumProducts, productId)) SetGroup(ProfileType::premium);
}

}  // namespace tavik
