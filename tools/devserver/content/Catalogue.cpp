#include "devserver/content/Catalogue.h"

#include "devserver/content/Achievements.h"
#include "devserver/content/ChatGoods.h"
#include "devserver/content/Goods.h"

namespace tavik::devserver {
namespace {

void AddWords(Wire& item, std::string_view key, const Words& words) {
    item.Set(fmt::format("{}_en", key), words.En)
        .Set(fmt::format("{}_ru", key), words.Ru)
        .Set(fmt::format("{}_ka", key), words.Ka);
}

/// What every kind of item has. Ids rise down each table, so they serve as priorities.
Wire Described(const auto& good) {
    Wire item = Wire::Object(
        {{"id", good.Id}, {"codename", good.Codename}, {"priority", good.Id}, {"hidden", false}, {"deleted", false}});
    if constexpr (requires { good.Name; }) AddWords(item, "name", good.Name);
    if constexpr (requires { good.Description; }) AddWords(item, "description", good.Description);
    if constexpr (requires { good.Tag; }) item.Set("tags", Wire::Array().Add(good.Tag));
    if constexpr (requires { good.PriceChips; }) item.Set("price_chips", good.PriceChips);
    return item;
}

/// Calls `visit` with everything that is sold for money, and its category.
void ForEachOnSale(auto visit) {
    for (const Product& product : kProducts) visit(product, product.Category);
    for (const Booster& booster : kBoosters) visit(booster, "booster");
    for (const Skin& skin : kSkins) {
        if (!skin.Price.empty()) visit(skin, "skin");
    }
}

Wire StoreProducts() {
    Wire list = Wire::Array();
    ForEachOnSale([&](const auto& good, std::string_view category) {
        list.Add(Wire::Object({{"id", good.Id},
                               {"store_specific_id", good.Codename},
                               {"codename", good.Codename},
                               {"category", category}}));
    });
    return list;
}

Wire CurrencyPacks() {
    Wire list = Wire::Array();
    for (const Product& product : kProducts) {
        if (product.Chips > 0) list.Add(Described(product).Set("chips", product.Chips));
    }
    return list;
}

Wire StarterPack() {
    Wire items = Wire::Array();
    ForEachOnSale([&](const auto& good, std::string_view) {
        if (Includes(kStarterPackItems, good.Codename)) items.Add(Wire::Object({{"product_id", good.Id}}));
    });
    return Described(*FindGood(kProducts, kStarterPack)).Set("products_pack_items", items);
}

Wire ChatItems() {
    Wire list = Wire::Array();
    for (const Phrase& phrase : kPhrases) list.Add(Described(phrase).Set("type", ChatType::Phrase));
    for (const Smile& smile : kSmiles) {
        list.Add(Described(smile).Set("type", ChatType::Smile).Set("dlc_pack_id", kSmilePack.Id));
    }
    return list;
}

Wire Item(const Booster& booster) {
    return Described(booster)
        .Set("size", booster.Uses)
        .Set("duration", booster.Days * 24)
        .Set("rating_bonus", booster.BonusPercent);
}

Wire Item(const Skin& skin) {
    return Described(skin).Set("type", skin.Type).Set("default", skin.PriceChips == 0);
}

Wire Item(const Gift& gift) {
    return Described(gift).Set("duration", Gift::kHoursShown).Set("dlc_pack_id", kGiftPack.Id);
}

Wire Item(const ChatTag& tag) {
    return Described(tag).Set("type", tag.Type).Set("icon", tag.Icon);
}

Wire Item(const Achievement& achievement) {
    return Described(achievement)
        .Set("has_progress", achievement.Goal > 1)
        .Set("group", achievement.Feat == feat::kWins ? 1 : 0);
}

Wire Items(const auto& table) {
    return Wire::ArrayOf(table, [](const auto& good) { return Item(good); });
}

}  // namespace

Wire Catalogue() {
    return Wire::Object({
        {"products", StoreProducts()},
        {"currency_packs", CurrencyPacks()},
        {"products_packs", Wire::Array().Add(StarterPack())},
        {"boosters", Items(kBoosters)},
        {"skins", Items(kSkins)},
        {"virtual_gifts", Items(kGifts)},
        {"chat", ChatItems()},
        {"chat_tags", Items(kChatTags)},
        {"achievements", Items(kAchievements)},
    });
}

Wire PackRecord(const Pack& pack) {
    return Described(pack).Set("type", pack.Type);
}

Wire PriceList() {
    Wire list = Wire::Array();
    ForEachOnSale([&](const auto& good, std::string_view) {
        list.Add(Wire::Object(
            {{"product_id", good.Codename}, {"price", good.Price}, {"currency", "USD"}, {"title", good.Name.En}}));
    });
    return list;
}

}  // namespace tavik::devserver
