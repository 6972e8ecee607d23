/*
 * Reacts to purchase events with a cover during the wait, an error popup for a matching failure
 * code, or the thanks. HandleProductPurchased chooses picture and text by the product's category,
 * and Present swaps the popup the product is sold in for the thanks. The product stays in
 * _currentProduct until Hide, which uses it to decide what follows. The components subscribe in
 * Start and hear nothing before it.
 */
#include "store/screens/PurchaseSuccess.h"

#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/popups/PopupController.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Localize.h"
#include "store/InAppManager.h"
#include "store/chips/ChipsGain.h"
#include "store/offers/SpecialOffersManager.h"

namespace tavik {
namespace {

constexpr std::string_view kChipsPack = "currency_pack", kBooster = "booster", kCoffee = "coffee_cup",
                           kProfile = "profile", kProductsPack = "products_pack";
// Used in integer division: 900 chips make 30 coins, and 29 make none.
constexpr int kChipsPerCoin = 30;
constexpr float kPackDelayRange = 1.2f;
constexpr float kTestDelayRange = 0.6f;
constexpr float kCloseDelay = 0.25f;

Sprite ArtOr(const std::string& name, std::string_view fallback) {
    return Sprite::Art(Sprite::HasArt(name) ? name : fallback);
}

}  // namespace

void PaymentBlock::Start() {
    Managers::InApp().SubscribeInitiatePurchaseEvent({*this, [this] { Content->SetActive(true).BringToFront(); }});
    // The event's arguments are ignored, so the cover goes away after a failure as well as after a
    // success.
    Managers::InApp().SubscribeProductPurchasedEvent({*this, [this] { Content->SetActive(false); }});
}

void PaymentErrorPopup::Start() {
    const auto onEnded = [this](bool success, int code, const std::string&) {
        if (!success && code == ErrorCode) Popups().ShowPopup(PopupType);
    };
    Managers::InApp().SubscribeProductPurchasedEvent({*this, onEnded});
}

void PurchaseSuccess::HandleProductPurchased(bool success, int, const std::string& productId) {
    const StoreProduct* product = success && !productId.empty() ? Managers::Products().GetProduct(productId) : nullptr;
    // A failure, an empty id, an unknown product or one meant for the other popup ends here,
    // before any label or _currentProduct is touched. For example, a booster passes where
    // ForPremiumOnly is false and stops where it is true.
    if (!product || (product->Category == kProfile) != ForPremiumOnly) return;
    _currentProduct = product;
    Say(*TitleLabel, {"Popup/PurchaseSuccess/Thanks", Managers::Preferences().UserRating().Username()});

    const ProductDescription* description = Managers::Products().GetProductDescription(productId);
    // The description stays where it is in the catalogue, for as long as the game runs.
    const auto named = [description, productId](const char* term) {
        // The localized name is looked up when the returned function is called, not when it is
        // made. Without a description the product id takes its place.
        return
            [=] { return Words(term, description ? ProductListManager::GetNameLocalized(*description) : productId); };
    };
    if (product->Category == kChipsPack) {
        ShowChips(productId, description ? description->Chips : 0);
        SayAnew(*ProductNameLabel, named("Popup/PurchaseSuccess/Product"));
        Present(CurrencyContent, PopupType::Shop);
    } else if (product->Category == kBooster) {
        BoosterIcon->SetSprite(ArtOr("boosters/" + productId, "boosters/booster_none"));
        SayAnew(*ProductNameLabel, named("Popup/PurchaseSuccess/ProductBooster"));
        Present(BoostersContent, PopupType::Boosters);
    } else if (product->Category == kCoffee) {
        Say(*ProductNameLabel, "Popup/PurchaseSuccess/ProductCoffeeCup");
        Present(CoffeeCupContent, PopupType::Shop);
    } else if (product->Category == kProfile) {
        Say(*ProductNameLabel, "Popup/PurchaseSuccess/ProductPremium");
        Present(PremiumContent, PopupType::Boosters);
    } else if (product->Category == kProductsPack && productId == kStarterPack) {
        SayAnew(*ProductNameLabel, named("Popup/PurchaseSuccess/Product"));
        Present(OfferStarterPackContent, PopupType::Shop);
    }
}

void PurchaseSuccess::Hide() {
    if (!_currentProduct) return;
    if (_currentProduct->Category == kChipsPack) {
        // Cleared before the delayed close, so a second press within that quarter of a second
        // returns at the top and does not celebrate twice.
        _currentProduct = nullptr;
        Gain->Celebrate(_chipsAmount, _chipsAmount / kChipsPerCoin, kPackDelayRange);
        Invoke(&PurchaseSuccess::HidePopup, kCloseDelay);
        return;
    }
    HidePopup();
    // Present closed the boosters popup to show the thanks. It is opened again here with the
    // codename of the booster just bought.
    if (_currentProduct->Category == kBooster) {
        Popups().ShowPopup(PopupType::Boosters, PopupBoostersArgs{.BoosterForInstall = _currentProduct->Codename});
    }
}

void PurchaseSuccess::HidePopup() {
    Popups().HidePopup(ForPremiumOnly ? PopupType::PurchaseSuccessPremium : PopupType::PurchaseSuccess);
}

void PurchaseSuccess::Start() {
    Managers::InApp().SubscribeProductPurchasedEvent({*this, &PurchaseSuccess::HandleProductPurchased});
}

// Contents that this popup was not given are null and are skipped. The others are switched so that
// only the chosen one is active, before the popup is shown.
void PurchaseSuccess::Present(const Ref<Node>& content, PopupType closes) {
    for (const auto& other :
         {CurrencyContent, BoostersContent, PremiumContent, CoffeeCupContent, OfferStarterPackContent}) {
        if (other) other->SetActive(other == content);
    }
    Popups().HidePopup(closes);
    Popups().ShowPopup(ForPremiumOnly ? PopupType::PurchaseSuccessPremium : PopupType::PurchaseSuccess);
}

void PurchaseSuccess::ShowChips(const std::string& codename, int chips) {
    _chipsAmount = std::max(chips, 0);
    // The row that holds the label is switched as a whole, so a pack with no known amount shows no
    // number at all. A negative amount has become 0 by now.
    ChipsAmount->SetText(std::to_string(_chipsAmount)).Owner().Parent()->SetActive(_chipsAmount > 0);
    CurrencyIcon->SetSprite(ArtOr("store/" + codename, "chips/chip"));
    // Expect is called as the thanks are prepared, and Celebrate follows only when Hide runs.
    Gain->Expect();
}

void PurchaseSuccess::TestSpawn(int chips) {
    Gain->Celebrate(chips, chips / kChipsPerCoin, kTestDelayRange);
}

}  // namespace tavik
