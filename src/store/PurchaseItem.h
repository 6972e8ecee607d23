#pragma once

#include <string>

#include "engine/Component.h"

namespace tavik {

class Button;
class Label;

/// The price tag and buy button of a product that is sold for money. Either may be absent.
class PurchaseItem : public Component {
public:
    std::string ProductId;
    Ref<Label> CostLabel;
    /// The price, then its currency.
    std::string PriceFormat = "{0} {1}";
    Ref<Button> PurchuseButton;

    void SetProduct(std::string productId);
    void UpdateUI();
    void PurchuseProduct() const;
    void PurchuseConsumableProduct() const;

    void OnEnable() override { UpdateUI(); }
};

/// The price tag and buy button of a skin that is sold for chips.
class PurchaseInternalSkin : public Component {
public:
    std::string Codename;
    /// May be empty.
    Ref<Label> CostLabel;

    void SetSkin(std::string codename);
    void PurchuseProduct() const;
};

/// A button named "Buy" that says the price, and is disabled while there is none.
PurchaseItem& BuildPriceButton(Node& parent, std::string productId = {}, bool isMainAction = true);

}  // namespace tavik
