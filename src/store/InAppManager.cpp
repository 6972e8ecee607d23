/*
 * Sends purchases to the server (for chips) or to the billing service (for money), and reports the
 * outcome through events. Both kinds answer later through a callback, which raises the matching
 * event. Prices are a separate path: signing in starts a fetch that repeats until it succeeds and
 * then replaces the list in SkusStorage.
 */
#include "store/InAppManager.h"

#include "core/Managers.h"
#include "core/SignInState.h"
#include "core/debug/TDebug.h"
#include "core/device/Purchaser.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/popups/PopupController.h"
#include "net/HttpWrapper.h"
#include "platform/store/Billing.h"
#include "store/SkusStorage.h"

namespace tavik {
namespace {

constexpr float kPriceRetrySeconds = 5;
constexpr int kNoErrorRecord = -1;

}  // namespace

void InAppManager::Init() {
    TDebug::Log("InAppManager.Init");
    if (App().Find<Billing>()) {
        // The price fetch requires a Billing service, and this subscription is what leads to it,
        // so it is made only when that service exists.
        Managers::SignIn().PassedAuthorization.Subscribe(*this, &InAppManager::OnSignedIn);
    } else if (Managers::Preferences().IsSkusListExist()) {
        SkusStorage::SetSkus({});  // those of a store that is no longer there
    }
}

void InAppManager::PurchaseInternalSkin(const std::string& codename) {
    // The codename is captured by value, because the reply comes after the caller's string may be
    // gone.
    const auto onReply = [this, codename](const HttpResponseResult& result, bool) {
        OnChipsPurchaseEnded("PurchaseInternalProduct", codename, result);
    };
    Managers::Http().PurchaseInternalSkin(codename, {*this, onReply});
}

void InAppManager::PurchaseInternalGift(const std::string& codename, const std::string& receiverId, int count,
                                        bool isPrivate, bool isAnon) {
    const auto onReply = [this, codename](const HttpResponseResult& result, bool) {
        OnChipsPurchaseEnded("PurchaseInternalGift", codename, result);
    };
    Managers::Http().PurchaseInternalGift(codename, receiverId, count, isPrivate, isAnon, {*this, onReply});
}

// Listeners hear that a purchase is starting even when there is no billing service. They then get
// the Unavailable outcome, so a screen that began waiting is released.
void InAppManager::PurchaseProduct(const std::string& productId) {
    RiseInitiatePurchaseListEvent(productId);
    const auto end = [this, productId](Billing::Outcome outcome) {
        OnProductPurchased.Raise(outcome == Billing::Outcome::Done, static_cast<int>(outcome), productId);
    };
    if (auto* billing = App().Find<Billing>()) {
        billing->Purchase(productId, {*this, end});
    } else {
        Invoke([end] { end(Billing::Outcome::Unavailable); }, 0);
    }
}

void InAppManager::PurchaseConsumableProduct(const std::string& productId, const std::map<std::string, std::string>&) {
    PurchaseProduct(productId);
}

// The purchase service starts with the first sign-in, and then tells the server about the device once.
void InAppManager::OnSignedIn() {
    // std::exchange sets the flag and returns its old value, so the block runs on the first
    // sign-in only. Prices are fetched again on every sign-in.
    if (!std::exchange(_purchasesStarted, true)) {
        Purchaser::SendAdsId();
        Purchaser::SendGamesCount();
    }
    UpdatePrices();
}

// A product without a price gives 0, the value in the placeholder record.
float InAppManager::PriceOf(std::string_view codename) const {
    return SkusStorage::GetSkuInfo(codename).priceValue;
}

void InAppManager::UpdatePrices() {
    const auto onPrices = [this](const Billing::PriceList& prices) {
        // Each answer drops a retry that is still pending, for example when a new sign-in started
        // a fetch in the meantime. Only a failed answer schedules another, so retries don't pile
        // up. After a failure the old prices stay in place.
        CancelInvoke(&InAppManager::UpdatePrices);
        if (!prices) {
            Invoke(&InAppManager::UpdatePrices, kPriceRetrySeconds);
            return;
        }
        std::vector<SkuInfo> skus;
        for (const Billing::Price& price : *prices) {
            skus.push_back({.productId = price.ProductId,
                            .price = price.Text,
                            .priceCurrencyCode = price.Currency,
                            .title = price.Title,
                            .priceValue = price.Value});
        }
        SkusStorage::SetSkus(std::move(skus));
    };
    App().Get<Billing>().FetchPrices({*this, onPrices});
}

// The failure event goes out before any popup is shown. Only two error codes bring up a popup, but
// every failure is logged.
void InAppManager::OnChipsPurchaseEnded(std::string_view operation, const std::string& codename,
                                        const HttpResponseResult& result) {
    if (result.Success) return RiseInternalProductPurchasedEvent(codename);

    RiseInternalProductFailedEvent(codename);
    // Without an error record the code is logged as -1, so it isn't mistaken for one the server
    // sent.
    const int code = result.Error.Raw.empty() ? kNoErrorRecord : result.Error.Code;
    if (code == error_code::kNoChipsForPurchase) Popups().ShowPopup(PopupType::NoChips);
    if (code == error_code::kMaintenance) Popups().ShowPopup(PopupType::ServerMaintenance);
    log::Error("Error. {}: >{}<, responce: {}, error code: {}", operation, codename, result.DataAsText(), code);
}

}  // namespace tavik
