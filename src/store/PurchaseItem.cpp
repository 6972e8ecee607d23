/*
 * Keeps price labels and buy buttons in step with the product they show, and passes purchases on
 * to InAppManager. Prices for money come from SkusStorage, prices in chips from the product
 * catalogue.
 */
#include "store/PurchaseItem.h"

#include "base/Text.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "store/InAppManager.h"
#include "store/SkusStorage.h"

namespace tavik {

// Setting ProductId directly leaves the old price on show until UpdateUI() or OnEnable() runs.
void PurchaseItem::SetProduct(std::string productId) {
    ProductId = std::move(productId);
    UpdateUI();
}

void PurchaseItem::UpdateUI() {
    const SkuInfo sku = SkusStorage::GetSkuInfo(ProductId);
    const std::string arguments[] = {sku.price, sku.priceCurrencyCode};
    // Without a product the label reads "?". With an unknown price the placeholder record gives "?
    // ?" in the default format. The button is disabled in both cases.
    if (CostLabel) CostLabel->SetText(ProductId.empty() ? "?" : FormatPositional(PriceFormat, arguments));
    if (PurchuseButton) PurchuseButton->SetInteractable(!ProductId.empty() && !sku.isEmpty);
}

void PurchaseItem::PurchuseProduct() const {
    Managers::InApp().PurchaseProduct(ProductId);
}

void PurchaseItem::PurchuseConsumableProduct() const {
    Managers::InApp().PurchaseConsumableProduct(ProductId);
}

void PurchaseInternalSkin::SetSkin(std::string codename) {
    Codename = std::move(codename);
    const ProductDescription* skin = Managers::Products().GetSkin(Codename);
    // A skin missing from the catalogue shows "?", and a negative price shows as 0.
    if (CostLabel) CostLabel->SetText(skin ? std::to_string(std::max(skin->PriceChips, 0)) : "?");
}

void PurchaseInternalSkin::PurchuseProduct() const {
    if (!Codename.empty()) Managers::InApp().PurchaseInternalSkin(Codename);
}

}  // namespace tavik
