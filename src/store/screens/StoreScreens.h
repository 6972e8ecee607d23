#pragma once

#include "store/chips/ChipsGain.h"

namespace tavik {

/// The store itself.
void BuildShopPopup(Node& parent);
/// Everything that answers a purchase or a watched advertisement.
void BuildPurchasePopups(Node& parent, const BalanceView& balance);

}  // namespace tavik
