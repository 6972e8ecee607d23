#pragma once

#include <string>

namespace tavik {

/// The store's price of one product.
struct SkuInfo {
    /// The product's codename in the catalogue.
    std::string productId;
    /// As it is shown.
    std::string price;
    std::string priceCurrencyCode;
    std::string description;
    std::string title;
    std::string url;
    float priceValue = 0;
    /// Set in the placeholder for a product that has no price.
    bool isEmpty = false;
};

}  // namespace tavik
