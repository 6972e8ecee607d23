/*
 * Builds a buy button and wires it to a PurchaseItem that sits on the same node.
 */
#include "core/ui/Kit.h"
#include "store/PurchaseItem.h"

namespace tavik {

PurchaseItem& BuildPriceButton(Node& parent, std::string productId, bool isMainAction) {
    Button& button = ui::Named("Buy", (isMainAction ? ui::GoldButton : ui::QuietButton)(parent, Literal("?"), {}));
    auto& item = button.Owner().Add<PurchaseItem>();
    // Assigned directly rather than through SetProduct(), as the label and button are attached
    // only below. The caption stays "?" until UpdateUI() runs.
    item.ProductId = std::move(productId);
    item.CostLabel = button.Caption->SetWraps(false);
    item.PurchuseButton = button.OnClick(item, &PurchaseItem::PurchuseProduct);
    return item;
}

}  // namespace tavik
