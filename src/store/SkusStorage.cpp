/*
 * Keeps the price list in memory and in the preferences, and formats sums of money.
 */
#include "store/SkusStorage.h"

#include <cmath>
#include <optional>

#include "base/Algorithms.h"
#include "base/Text.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/device/Device.h"

namespace tavik {
namespace {

constexpr std::string_view kDecimalCommaLanguages[] = {"ru", "ka", "uk", "be"};

// An unset list means that the preferences have not been read yet, while an empty one means that
// there are no prices.
struct PriceCache {
    std::optional<std::vector<SkuInfo>> skusInfo;
};

}  // namespace

SkuInfo SkusStorage::GetSkuInfo(std::string_view productId) {
    auto& skus = App().State<PriceCache>().skusInfo;
    if (!skus) skus = Managers::Preferences().SkusList();
    const SkuInfo* sku = FindBy(*skus, &SkuInfo::productId, productId);
    return sku ? *sku : SkuInfo{"?", "?", "?", "?", "?", {}, 0, true};
}

void SkusStorage::SetSkus(std::vector<SkuInfo> skus) {
    // Saved first, because the next line moves the list away.
    Managers::Preferences().SetSkusList(skus);
    App().State<PriceCache>().skusInfo = std::move(skus);
}

std::string FormatMoney(float value, int decimals) {
    // std::round takes halves away from zero, while formatting alone would take them to the even
    // digit: 2.5 without decimals becomes "3", not "2".
    std::string text = fmt::format("{:.{}f}", decimals == 0 ? std::round(value) : value, decimals);
    return Includes(kDecimalCommaLanguages, App().Get<Device>().SystemLanguage()) ? ReplaceAll(text, ".", ",") : text;
}

}  // namespace tavik
