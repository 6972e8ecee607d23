#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/preferences/SkuInfo.h"

namespace tavik {

/// The prices that every price label is written from. They are kept between runs.
namespace SkusStorage {

/// For a product without a price, a record full of question marks that `isEmpty`.
SkuInfo GetSkuInfo(std::string_view productId);
void SetSkus(std::vector<SkuInfo> skus);

}  // namespace SkusStorage

/// A sum of money without its currency, with the decimal mark of the device's language.
std::string FormatMoney(float value, int decimals = 2);

}  // namespace tavik
