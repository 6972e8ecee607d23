#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/Component.h"

namespace tavik {

/// What the catalogue and the chips balance know of the store. `InAppManager` is one.
class PurchaseEvents : public Component {
public:
    /// A purchase for real money has ended: success, result code, the product's codename.
    Event<bool, int, const std::string&> OnProductPurchased;
    /// A purchase for chips has succeeded: the product's codename.
    Event<const std::string&> OnInternalProductPurchased;

    /// In the store's currency; 0 for a product that has no price.
    virtual float PriceOf(std::string_view /*codename*/) const { return 0; }
};

}  // namespace tavik
