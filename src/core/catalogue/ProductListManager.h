#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "records/Catalogue.h"

namespace tavik {

class Label;

/// The server's catalogue: the stored one at first, then a fresh one. Until one is known every list is empty and every
/// lookup is null. What it hands out stays as it is for as long as the application runs.
class ProductListManager : public Component {
public:
    using Descriptions = std::vector<ProductDescription>;

    void Init();
    bool HasCatalogue() const { return _catalogues.size() > 1; }

    const Descriptions& CurrencyPacks() const { return Catalogue().CurrencyPackList; }
    const Descriptions& Skins() const { return Catalogue().SkinList; }
    const Descriptions& ChatSmiles() const { return Catalogue().ChatSmiles; }
    const Descriptions& ChatPhrases() const { return Catalogue().ChatPhrases; }
    const Descriptions& VirtualGifts() const { return Catalogue().VirtualGifts; }
    const Descriptions& Boosters() const { return Catalogue().BoosterList; }
    /// Currency packs, boosters, product packs and gifts.
    const Descriptions& PoductDescriptions() const { return Catalogue().FullList; }
    const std::vector<Achievement>& Achievements() const { return Catalogue().AchievementList; }
    std::vector<ChatTag> ChatSmilesTags() const { return TagsOf("smiles"); }
    std::vector<ChatTag> ChatGiftsTags() const { return TagsOf("virtual_gifts"); }
    std::vector<ChatTag> ChatPhrasesTags() const { return TagsOf("phrases"); }

    const Achievement* GetAchievement(std::string_view id) const;
    const ProductDescription* GetBooster(std::string_view id) const;
    const ProductDescription* GetUserVitrtualGift(std::string_view id) const;
    const ProductDescription* GetSkin(std::string_view codename) const;
    const ProductDescription* GetCurrencyPack(std::string_view codename) const;
    const ProductDescription* GetProductDescription(std::string_view codename) const;
    const StoreProduct* GetProductById(std::string_view id) const;
    const StoreProduct* GetProduct(std::string_view codename) const;
    const ProductDescription* GetProductDescriptionByProductId(std::string_view id) const;
    /// What the goods of a product pack would cost one by one, in the store's currency.
    float TotalProductsPackCost(std::string_view codename) const;

    static std::string GetNameLocalized(const CatalogueEntry& entry);
    static std::string GetDescriptionLocalized(const DescribedEntry& entry);
    /// The label shows the name, or the description, in the player's language, and follows changes of language.
    static Label& SayName(Label& label, const CatalogueEntry& entry);
    static Label& SayDescription(Label& label, const DescribedEntry& entry);

private:
    const ServerProductList& Catalogue() const { return _catalogues.back(); }
    std::vector<ChatTag> TagsOf(std::string_view type) const;
    const Descriptions* ListOfCategory(std::string_view category) const;
    void Take(ServerProductList catalogue);

    void UpdateProducts();
    void OnAuthPassed();
    void UpdateUserSkins();

    /// An empty one, the stored one, the fetched one. The earlier ones are kept for the views that point into them.
    std::deque<ServerProductList> _catalogues{1};
};

}  // namespace tavik
