/*
 * Keeps the product catalogue and the user's skins up to date and answers lookups in the
 * catalogue. Init starts with the stored copy and asks the server a second later, while skins wait
 * for sign-in. Both requests repeat after five seconds until one succeeds. Every catalogue passes
 * through Take, which joins several of its lists into one before keeping it. Most lookups return a
 * pointer into the catalogue, or null when nothing matches.
 */
#include "core/catalogue/ProductListManager.h"

#include "base/Algorithms.h"
#include "core/Managers.h"
#include "core/PurchaseEvents.h"
#include "core/SignInState.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/widgets/Localize.h"
#include "net/HttpWrapper.h"

namespace tavik {
namespace {

constexpr float kFetchDelay = 1;
constexpr float kRetryDelay = 5;

// Any language other than Georgian and English gets the Russian text.
std::string InUserLanguage(const std::string& russian, const std::string& english, const std::string& georgian) {
    switch (Managers::Preferences().CurrentLanguage()) {
        case TLanguage::Georgian: return georgian;
        case TLanguage::English: return english;
        default: return russian;
    }
}

}  // namespace

void ProductListManager::Init() {
    Managers::SignIn().PassedAuthorization.Subscribe(*this, &ProductListManager::OnAuthPassed);
    // The stored copy serves lookups until the server answers, and for as long as it can't be
    // reached.
    if (auto stored = Managers::Preferences().ServerProductList()) Take(std::move(*stored));
    Invoke(&ProductListManager::UpdateProducts, kFetchDelay);
}

void ProductListManager::Take(ServerProductList catalogue) {
    // Appends to whatever FullList already holds, so a catalogue must come through here only once.
    for (const Descriptions* list :
         {&catalogue.CurrencyPackList, &catalogue.BoosterList, &catalogue.ProductsPacksList, &catalogue.VirtualGifts}) {
        catalogue.FullList.insert(catalogue.FullList.end(), list->begin(), list->end());
    }
    // Added after the earlier catalogues and not written over them.
    _catalogues.push_back(std::move(catalogue));
}

void ProductListManager::UpdateProducts() {
    const auto onReply = [this](const HttpResponseResult& /*result*/, const ServerProductList* catalogue) {
        if (catalogue) {
            // Take joins the lists in its own copy, so the preferences get the reply as it came.
            // Init passes the stored catalogue through Take again, and lists joined beforehand
            // would then show up twice.
            Take(*catalogue);
            Managers::Preferences().SetServerProductList(*catalogue);
        } else {
            Invoke(&ProductListManager::UpdateProducts, kRetryDelay);
        }
    };
    Managers::Http().GetProductsList({*this, onReply});
}

void ProductListManager::OnAuthPassed() {
    // Skins belong to a user, so the first request waits until one has signed in.
    Invoke(&ProductListManager::UpdateUserSkins, kFetchDelay);
}

void ProductListManager::UpdateUserSkins() {
    const auto onReply = [this](const HttpResponseResult& /*result*/, const UserSkinsDTO* skins) {
        if (skins) {
            Managers::Preferences().SetUserSkins(*skins);
        } else {
            Invoke(&ProductListManager::UpdateUserSkins, kRetryDelay);
        }
    };
    Managers::Http().GetUserSkins({*this, onReply});
}

// Returns copies of the matching tags, unlike the pointers of the lookups below.
std::vector<ChatTag> ProductListManager::TagsOf(std::string_view type) const {
    return Filtered(Catalogue().ChatTags, [type](const ChatTag& tag) { return tag.Type == type; });
}

const Achievement* ProductListManager::GetAchievement(std::string_view id) const {
    return FindBy(Achievements(), &Achievement::Id, id);
}

const ProductDescription* ProductListManager::GetBooster(std::string_view id) const {
    return FindBy(Boosters(), &ProductDescription::Id, id);
}

const ProductDescription* ProductListManager::GetUserVitrtualGift(std::string_view id) const {
    return FindBy(VirtualGifts(), &ProductDescription::Id, id);
}

// Skins and currency packs are found by codename, boosters and gifts by id, so the two kinds of
// key can't be swapped.
const ProductDescription* ProductListManager::GetSkin(std::string_view codename) const {
    return FindBy(Skins(), &ProductDescription::Codename, codename);
}

const ProductDescription* ProductListManager::GetCurrencyPack(std::string_view codename) const {
    return FindBy(CurrencyPacks(), &ProductDescription::Codename, codename);
}

const ProductDescription* ProductListManager::GetProductDescription(std::string_view codename) const {
    return FindBy(PoductDescriptions(), &ProductDescription::Codename, codename);
}

const StoreProduct* ProductListManager::GetProductById(std::string_view id) const {
    return FindBy(Catalogue().Products, &StoreProduct::Id, id);
}

const StoreProduct* ProductListManager::GetProduct(std::string_view codename) const {
    return FindBy(Catalogue().Products, &StoreProduct::Codename, codename);
}

// Null stands for a category without a list here. A new category has to be added to this chain
// before its products can be found by id.
const ProductListManager::Descriptions* ProductListManager::ListOfCategory(std::string_view category) const {
    if (category == "currency_pack") return &CurrencyPacks();
    if (category == "booster") return &Boosters();
    if (category == "skin") return &Skins();
    if (category == "products_pack") return &Catalogue().ProductsPacksList;
    return nullptr;
}

// Goes from the id to the store product, from its category to a list, and from its codename to the
// description. A product of category "booster" with codename "booster_helper_1" is thus looked up
// among the boosters only.
const ProductDescription* ProductListManager::GetProductDescriptionByProductId(std::string_view id) const {
    for (const StoreProduct& product : Catalogue().Products) {
        if (product.Id != id) continue;
        const Descriptions* list = ListOfCategory(product.Category);
        // An unknown category ends the whole search, while a missing description lets it go on to
        // a later product with the same id.
        if (!list) break;
        if (const auto* found = FindBy(*list, &ProductDescription::Codename, product.Codename)) return found;
    }
    return nullptr;
}

// Adds up the single prices of what a pack contains. Products priced 2 and 3 give 5, and an id
// without a product adds nothing. An unknown pack costs 0, which a caller can't tell from a pack
// without known products.
float ProductListManager::TotalProductsPackCost(std::string_view codename) const {
    const ProductDescription* pack = GetProductDescription(codename);
    if (!pack) return 0;
    float cost = 0;
    for (const std::string& id : pack->ProductIds) {
        if (const StoreProduct* product = GetProductById(id)) cost += Managers::Purchases().PriceOf(product->Codename);
    }
    return cost;
}

std::string ProductListManager::GetNameLocalized(const CatalogueEntry& entry) {
    return InUserLanguage(entry.NameRu, entry.NameEn, entry.NameKa);
}

std::string ProductListManager::GetDescriptionLocalized(const DescribedEntry& entry) {
    return InUserLanguage(entry.DescriptionRu, entry.DescriptionEn, entry.DescriptionKa);
}

Label& ProductListManager::SayName(Label& label, const CatalogueEntry& entry) {
    // The entry is captured by copy, so the label's text doesn't depend on the caller's entry
    // staying alive. The language is looked up inside the function, so each run uses the current
    // one.
    return SayAnew(label, [entry] { return Literal(GetNameLocalized(entry)); });
}

Label& ProductListManager::SayDescription(Label& label, const DescribedEntry& entry) {
    return SayAnew(label, [entry] { return Literal(GetDescriptionLocalized(entry)); });
}

}  // namespace tavik
