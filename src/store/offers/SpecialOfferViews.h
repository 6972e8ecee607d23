#pragma once

#include <optional>
#include <string>

#include "store/offers/SpecialOffersManager.h"

namespace tavik {

class Label;
class StoreAnimations;

/// What both views of an offer have: the days it has left, its price, and the price of its goods one by one.
class SpecialOfferView : public Component {
public:
    Ref<Label> TimeLeftLabel;
    Ref<Label> PriceLabel;
    Ref<Label> TotalPriceLabel;

    void UpdateState();

protected:
    /// Above that total, prices are shown in whole numbers.
    explicit SpecialOfferView(float roundingThreshold) : _roundingThreshold(roundingThreshold) {}

    void Purchase() const;

    std::optional<UserSpecialOffer> _userOffer;

private:
    float _roundingThreshold;
};

/// The store's third tab, which is there only while its offer is.
class SpecialOfferCell : public SpecialOfferView {
public:
    std::string Codename{kStarterPack};
    Ref<tavik::StoreAnimations> StoreAnimations;

    SpecialOfferCell() : SpecialOfferView(50) {}

    void CheckOffer();
    void ClickGetStarterPack();
    void ClickPurchaseOffer() { Purchase(); }

    void OnEnable() override;
    void OnDisable() override;
};

/// The content of the starter pack's popup. If that was opened from the store, closing it leads back there.
class StarterPackPopup : public SpecialOfferView {
public:
    StarterPackPopup() : SpecialOfferView(100) {}

    void Show(PopupInfo info);
    void Hide();
    void ClickPurchase();

private:
    void OnProductPurchased(bool success, int code, const std::string& productId);

    bool _autoShow = false;
};

/// The badge on the store's button: there is an offer, and the store has not been opened in this run.
class SpecialOfferMarker : public Component {
public:
    Ref<Node> Container;

    void UpdateState();
    void ClickOpenShop();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tavik
