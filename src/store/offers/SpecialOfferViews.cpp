/*
 * Presents the current offer as a store tab, a popup and a badge. The tab and the badge read the
 * offer from SpecialOffersManager and follow OfferStateChanged while they are enabled; the popup
 * gets its offer in the arguments it is opened with. The tab and the popup share UpdateState for
 * their labels and Purchase for buying.
 */
#include "store/offers/SpecialOfferViews.h"

#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Localization.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Localize.h"
#include "store/InAppManager.h"
#include "store/SkusStorage.h"
#include "store/screens/StoreAnimations.h"

namespace tavik {
namespace {

constexpr const char* kTimeLeftTerm = "Popup/OfferStarterPack/TimeLeft";

void StopFollowingOffer(const Object& view) {
    if (auto* offers = Managers::Find<SpecialOffersManager>()) offers->OfferStateChanged.Unsubscribe(view);
}

}  // namespace

// Writes the days left and both prices. WholeDaysLeft drops the day that has begun, so one is
// added: with 2 days and 5 hours left it gives 2 and the label says 3, and in the last hours it
// says 1. Without a product the price labels keep their texts.
void SpecialOfferView::UpdateState() {
    if (!_userOffer) return;
    // Without its words the label keeps what it had rather than show the bare term.
    if (Localization::Has(kTimeLeftTerm)) Say(*TimeLeftLabel, {kTimeLeftTerm, WholeDaysLeft(*_userOffer) + 1});
    const StoreProduct* product = ProductOf(_userOffer);
    if (!product) return;

    const SkuInfo sku = SkusStorage::GetSkuInfo(product->Codename);
    const float total = Managers::Products().TotalProductsPackCost(product->Codename);
    // The total decides the decimals of both prices, so that they match. With the tab's threshold
    // of 50, a total of 60 makes a pack price of 19.99 lose its decimals too, while a total of
    // exactly 50 keeps two.
    const auto write = [&](Label& label, float sum) {
        label.SetText(
            fmt::format("{} {}", FormatMoney(sum, total > _roundingThreshold ? 0 : 2), sku.priceCurrencyCode));
    };
    write(*TotalPriceLabel, total);
    write(*PriceLabel, sku.priceValue);
}

void SpecialOfferView::Purchase() const {
    if (const StoreProduct* product = ProductOf(_userOffer)) Managers::InApp().PurchaseProduct(product->Codename);
}

void SpecialOfferCell::CheckOffer() {
    const auto& offer = Managers::SpecialOffers().UserOffer();
    const bool isOffered = offer && offer->Codename == Codename;
    // Told of both outcomes, so that the tab also goes when the offer does.
    StoreAnimations->UpdateStarterTab(isOffered);
    if (!isOffered) return;
    _userOffer = offer;
    UpdateState();
}

void SpecialOfferCell::ClickGetStarterPack() {
    Popups().HidePopup(PopupType::Shop);
    Popups().ShowPopup(PopupType::SpecialOfferStarterPack, SpecialOfferPopupArgs{.UserOffer = _userOffer});
}

void SpecialOfferCell::OnEnable() {
    // The offer may have changed while the tab was disabled and not listening, so it is read once
    // before changes are followed.
    CheckOffer();
    Managers::SpecialOffers().OfferStateChanged.Subscribe(*this, &SpecialOfferCell::CheckOffer);
}

void SpecialOfferCell::OnDisable() {
    StopFollowingOffer(*this);
}

void StarterPackPopup::Show(PopupInfo info) {
    log::Info("StarterPackPopup Show");
    const auto* args = info.As<SpecialOfferPopupArgs>();
    if (!args) return;
    _autoShow = args->AutoShow;
    _userOffer = args->UserOffer;
    UpdateState();
}

void StarterPackPopup::Hide() {
    // _autoShow is set when the popup opened by itself or its pack has just been bought; in
    // neither case should the store follow.
    if (!_autoShow) Popups().ShowPopup(PopupType::Shop);
}

void StarterPackPopup::ClickPurchase() {
    auto& purchased = Managers::InApp().OnProductPurchased;
    // The subscription stays after a purchase that fails or is given up, so a second tap must not
    // add another.
    if (!purchased.HasSubscriber(*this)) purchased.Subscribe(*this, &StarterPackPopup::OnProductPurchased);
    Purchase();
}

void StarterPackPopup::OnProductPurchased(bool success, int, const std::string& productId) {
    const StoreProduct* product = ProductOf(_userOffer);
    if (!success || !product || product->Codename != productId) return;
    // Keeps Hide from opening the store once the pack is bought.
    _autoShow = true;
    Popups().HidePopup(PopupType::SpecialOfferStarterPack);
}

void SpecialOfferMarker::UpdateState() {
    Container->SetActive(!Managers::Preferences().IsShopOpened && Managers::SpecialOffers().HasUserOffer());
}

void SpecialOfferMarker::ClickOpenShop() {
    Managers::Preferences().IsShopOpened = true;
    // The badge listens to the offer and not to this flag, so it has to be refreshed by hand.
    UpdateState();
}

void SpecialOfferMarker::OnEnable() {
    UpdateState();
    Managers::SpecialOffers().OfferStateChanged.Subscribe(*this, &SpecialOfferMarker::UpdateState);
}

void SpecialOfferMarker::OnDisable() {
    StopFollowingOffer(*this);
}

}  // namespace tavik
