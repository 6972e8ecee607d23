#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/DTO.h"

// Everything that can be owned, shown or bought.
namespace tavik {

/// What every entry of the catalogue has: its ids, its name in the three languages and its place in a list.
struct CatalogueEntry {
    std::string Id;
    std::string Codename;
    std::string NameRu, NameEn, NameKa;
    int Priority = 0;
    bool Hidden = false;

    CatalogueEntry() = default;
    explicit CatalogueEntry(const Json& node);
};

struct DescribedEntry : CatalogueEntry {
    std::string DescriptionRu, DescriptionEn, DescriptionKa;

    DescribedEntry() = default;
    explicit DescribedEntry(const Json& node);
};

/// One good: a currency pack, booster, skin, product pack, gift, phrase or smile.
struct ProductDescription : DescribedEntry {
    std::string Category;
    std::string Image;
    bool Deleted = false;
    int Coins = 0;
    int Chips = 0;
    int Size = 0;
    int Duration = 0;
    int RatingBonus = 0;
    bool ProtectRegular = false;
    bool ProtectPromo = false;
    int Type = 0;
    bool Default = false;
    /// The goods inside a product pack.
    std::vector<std::string> ProductIds;
    /// The content pack that holds its picture.
    std::string DlcPackId;
    int PriceChips = 0;
    std::vector<std::string> Tags;

    ProductDescription() = default;
    ProductDescription(const Json& node, std::string_view category);

    bool HasTag(std::string_view tag) const;
};

/// A good as the store sells it.
struct StoreProduct {
    std::string Id;
    std::string StoreCpecificId;
    std::string Type;
    std::string Codename;
    std::string Category;
    int PriceCoins;
    int PriceChips;

    explicit StoreProduct(const Json& node);
};

/// A tab of the chat panels.
struct ChatTag : CatalogueEntry {
    std::string Icon;
    std::string Type;

    explicit ChatTag(const Json& node);
};

struct Achievement : DescribedEntry {
    bool HasProgress;
    int Group;
    /// Set by the views, for the achievements that the shown player holds.
    bool Obtained = false;

    explicit Achievement(const Json& node);
};

struct ServerProductList : JsonRecord {
    std::vector<StoreProduct> Products;
    std::vector<ProductDescription> CurrencyPackList;
    std::vector<ProductDescription> BoosterList;
    std::vector<ProductDescription> SkinList;
    /// Filled by the catalogue service.
    std::vector<ProductDescription> FullList;
    std::vector<ProductDescription> ChatPhrases;
    std::vector<ProductDescription> ChatSmiles;
    std::vector<ProductDescription> ProductsPacksList;
    /// With the hidden ones, which a player may still have been given.
    std::vector<ProductDescription> VirtualGifts;
    std::vector<Achievement> AchievementList;
    std::vector<ChatTag> ChatTags;

    ServerProductList() = default;
    explicit ServerProductList(const Json& reply);
};

}  // namespace tavik
