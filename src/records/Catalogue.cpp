/*
 * Turns the server's JSON reply into typed lists of goods, achievements and chat tags. The
 * constructor of ServerProductList reads one array after another, and the constructor of each
 * record picks its fields from a node. Described records build on CatalogueEntry, whose Priority
 * and Hidden drive ByPriority and Shown. Which of these two is applied differs from list to list.
 */
#include "records/Catalogue.h"

#include "base/Algorithms.h"

namespace tavik {
namespace {

constexpr int kPhraseType = 0;
constexpr int kSmileType = 4;

template <class Entry>
std::vector<Entry> ByPriority(std::vector<Entry> entries) {
    // Lower numbers come first and ties keep the server's order: priorities 2, 1, 2 give the
    // second entry, then the first, then the third.
    std::ranges::stable_sort(entries, {}, &Entry::Priority);
    return entries;
}

template <class Entry>
std::vector<Entry> Shown(std::vector<Entry> entries) {
    return Filtered(std::move(entries), [](const Entry& entry) { return !entry.Hidden; });
}

}  // namespace

CatalogueEntry::CatalogueEntry(const Json& node)
    : Id(node["id"].Text()),
      Codename(node["codename"].Text()),
      NameRu(node["name_ru"].Text()),
      NameEn(node["name_en"].Text()),
      NameKa(node["name_ka"].Text()),
      Priority(node["priority"].Int()),
      Hidden(node["hidden"].Bool()) {}

DescribedEntry::DescribedEntry(const Json& node)
    : CatalogueEntry(node),
      DescriptionRu(node["description_ru"].Text()),
      DescriptionEn(node["description_en"].Text()),
      DescriptionKa(node["description_ka"].Text()) {}

// The category comes from the caller, not the node: it tells which list of the reply the product
// was in. Deleted is only recorded, and no list below filters on it.
ProductDescription::ProductDescription(const Json& node, std::string_view category)
    : DescribedEntry(node),
      Category(category),
      Image(node["image"].Text()),
      Deleted(node["deleted"].Bool()),
      Coins(node["coins"].Int()),
      Chips(node["chips"].Int()),
      Size(node["size"].Int()),
      Duration(node["duration"].Int()),
      RatingBonus(node["rating_bonus"].Int()),
      ProtectRegular(node["protect_regular"].Bool()),
      ProtectPromo(node["protect_promo"].Bool()),
      Type(node["type"].Int()),
      Default(node["default"].Bool()),
      DlcPackId(node["dlc_pack_id"].Text()),
      PriceChips(node["price_chips"].Int()),
      Tags(node["tags"].Texts()) {
    // Only the ids of a pack's items are kept, in the server's order; the products themselves have
    // to be looked up by id.
    for (const Json& item : node["products_pack_items"].Items()) ProductIds.push_back(item["product_id"].Text());
}

bool ProductDescription::HasTag(std::string_view tag) const {
    return Includes(Tags, tag);
}

StoreProduct::StoreProduct(const Json& node)
    : Id(node["id"].Text()),
      StoreCpecificId(node["store_specific_id"].Text()),
      Type(node["type"].Text()),
      Codename(node["codename"].Text()),
      Category(node["category"].Text()),
      PriceCoins(node["price_coins"].Int()),
      PriceChips(node["price_chips"].Int()) {}

ChatTag::ChatTag(const Json& node) : CatalogueEntry(node), Icon(node["icon"].Text()), Type(node["type"].Text()) {}

Achievement::Achievement(const Json& node)
    : DescribedEntry(node), HasProgress(node["has_progress"].Bool()), Group(node["group"].Int()) {}

ServerProductList::ServerProductList(const Json& reply) : JsonRecord(reply) {
    // The category travels through List to the constructor of each ProductDescription.
    const auto goods = [&reply](std::string_view key, std::string_view category) {
        return reply[key].List<ProductDescription>(category);
    };
    Products = reply["products"].List<StoreProduct>();
    // Currency packs, skins and product packs keep the server's order and include hidden entries,
    // so their users must look at Hidden themselves.
    CurrencyPackList = goods("currency_packs", "currency_pack");
    BoosterList = Shown(ByPriority(goods("boosters", "booster")));
    SkinList = goods("skins", "skin");
    // Filtering and sorting come before the split, so phrases and smiles are each in order of
    // priority. Items of a type other than 0 or 4 are dropped. The loop owns the temporary list,
    // so its items can be moved out.
    for (ProductDescription& item : Shown(ByPriority(goods("chat", "chat")))) {
        if (item.Type == kPhraseType) {
            ChatPhrases.push_back(std::move(item));
        } else if (item.Type == kSmileType) {
            ChatSmiles.push_back(std::move(item));
        }
    }
    ProductsPacksList = goods("products_packs", "products_packs");
    // Gifts are sorted, but hidden ones stay in.
    VirtualGifts = ByPriority(goods("virtual_gifts", "virtual_gifts"));
    // Achievements lose their hidden entries but are not sorted by priority.
    AchievementList = Shown(reply["achievements"].List<Achievement>());
    ChatTags = ByPriority(Shown(reply["chat_tags"].List<ChatTag>()));
}

}  // namespace tavik
