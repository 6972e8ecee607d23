#pragma once

#include <map>
#include <string>

#include "core/PurchaseEvents.h"

namespace tavik {

struct HttpResponseResult;

/// The way to buy anything, for chips or for money, and the one place where screens hear of purchases. It changes
/// nothing that the player owns: whoever listens asks the server afterwards.
class InAppManager : public PurchaseEvents {
public:
    using ProductHandler = Callback<const std::string&>;

    /// A purchase for chips has been refused: the product's codename.
    Event<const std::string&> OnInternalProductFail;
    /// A purchase for money is starting; `OnProductPurchased` will tell how it ended, with a `Billing::Outcome`.
    Event<const std::string&> OnInitiatePurchuaseList;

    void Init();

    void PurchaseInternalSkin(const std::string& codename);
    void PurchaseInternalGift(const std::string& codename, const std::string& receiverId, int count, bool isPrivate,
                              bool isAnon);
    void PurchaseProduct(const std::string& productId);
    /// For what can be bought again and again.
    void PurchaseConsumableProduct(const std::string& productId,
                                   const std::map<std::string, std::string>& payload = {});

    float PriceOf(std::string_view codename) const override;

    void SubscribeProductPurchasedEvent(Callback<bool, int, const std::string&> handler) {
        OnProductPurchased.Subscribe(handler);
    }
    void SubscribeInternalProductPurchasedEvent(ProductHandler handler) {
        OnInternalProductPurchased.Subscribe(handler);
    }
    void SubscribeInternalProductFailedEvent(ProductHandler handler) { OnInternalProductFail.Subscribe(handler); }
    void SubscribeInitiatePurchaseEvent(ProductHandler handler) { OnInitiatePurchuaseList.Subscribe(handler); }
    void UnSubscribeProductPurchasedEvent(const Object& owner) { OnProductPurchased.Unsubscribe(owner); }
    void UnSubscribeInternalProductPurchasedEvent(const Object& owner) {
        OnInternalProductPurchased.Unsubscribe(owner);
    }
    void UnSubscribeInternalProductFailedEvent(const Object& owner) { OnInternalProductFail.Unsubscribe(owner); }
    void UnSubscribeInitiatePurchaseEvent(const Object& owner) { OnInitiatePurchuaseList.Unsubscribe(owner); }
    void RiseInternalProductPurchasedEvent(const std::string& codename) { OnInternalProductPurchased.Raise(codename); }
    void RiseInternalProductFailedEvent(const std::string& codename) { OnInternalProductFail.Raise(codename); }
    void RiseInitiatePurchaseListEvent(const std::string& productId) { OnInitiatePurchuaseList.Raise(productId); }

private:
    void OnSignedIn();
    void UpdatePrices();
    void OnChipsPurchaseEnded(std::string_view operation, const std::string& codename,
                              const HttpResponseResult& result);

    bool _purchasesStarted = false;
};

}  // namespace tavik
