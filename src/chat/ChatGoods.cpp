/*
 * Gives phrases, smiles and gifts one interface over the catalogue, the content packs and the
 * player's recent list. A `ChatGoods` holds just its kind; a table of member pointers tells which
 * manager functions serve that kind, and each call asks the managers afresh. Lists are made of
 * pointers into the catalogue, filtered by `IsOffered` or, for recent phrases, by presence alone.
 * Phrases have no pictures, so the pack checks are skipped for them.
 */
#include "chat/ChatGoods.h"

#include "base/Algorithms.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/packs/DlcManager.h"
#include "core/preferences/UserPreferenceManager.h"

namespace tavik {
namespace {

/// Where one kind of goods is found.
struct Sources {
    std::string_view tagType;
    const ProductListManager::Descriptions& (ProductListManager::*items)() const;
    std::vector<ChatTag> (ProductListManager::*tags)() const;
    // Null for phrases, so it may be followed only after `HasPictures` has been checked, as
    // `Packs` does.
    std::optional<DlcSpritesManager> DlcManager::*packs;
    std::vector<std::string> (UserPreferenceManager::*recent)() const;
    void (UserPreferenceManager::*addRecent)(const std::string&);
};

/// In the order of the kinds.
constexpr Sources kSources[] = {
    {"phrases", &ProductListManager::ChatPhrases, &ProductListManager::ChatPhrasesTags, nullptr,
     &UserPreferenceManager::LastChatPhrases, &UserPreferenceManager::AddLastChatPhrase},
    {"smiles", &ProductListManager::ChatSmiles, &ProductListManager::ChatSmilesTags, &DlcManager::Smiles,
     &UserPreferenceManager::LastChatSmiles, &UserPreferenceManager::AddLastChatSmile},
    {"virtual_gifts", &ProductListManager::VirtualGifts, &ProductListManager::ChatGiftsTags, &DlcManager::Gifts,
     &UserPreferenceManager::LastChatGifts, &UserPreferenceManager::AddLastChatGift},
};

const Sources& SourcesOf(auto kind) {
    // The kind's value is the row number, so the enum and the table must be reordered or extended
    // together.
    return kSources[static_cast<std::size_t>(kind)];
}

}  // namespace

std::optional<ChatGoods> ChatGoods::OfTagType(std::string_view type) {
    const Sources* found = FindBy(kSources, &Sources::tagType, type);
    if (!found) return std::nullopt;
    // The distance from the start of the table is the kind: a match on "virtual_gifts" is row 2,
    // which is `Gifts`.
    return ChatGoods(static_cast<Kind>(found - kSources));
}

bool ChatGoods::HasArrived() const {
    return Managers::Products().HasCatalogue() && (!HasPictures() || Packs());
}

const DlcSpritesManager* ChatGoods::Packs() const {
    if (!HasPictures()) return nullptr;
    // This is the optional itself, not its content; it may still be empty, which the next line
    // turns into null.
    const auto& packs = Managers::DLC().*SourcesOf(_kind).packs;
    return packs ? &*packs : nullptr;
}

std::vector<ChatTag> ChatGoods::Tags() const {
    return std::invoke(SourcesOf(_kind).tags, Managers::Products());
}

const ProductDescription* ChatGoods::Find(std::string_view codename) const {
    return FindBy(All(), &ProductDescription::Codename, codename);
}

bool ChatGoods::IsOffered(const ProductDescription& item) const {
    if (item.Hidden || item.Deleted) return false;
    return !HasPictures() || (Packs() && Packs()->CheckDlcPack(item.DlcPackId));
}

ChatGoods::Items ChatGoods::OfferedUnder(const ChatTag* tag) const {
    Items items;
    if (tag) {
        for (const ProductDescription& item : All()) {
            if (item.HasTag(tag->Codename) && IsOffered(item)) items.push_back(&item);
        }
        // Lower priorities come first, and the stable sort keeps the catalogue's order among equal
        // ones.
        std::ranges::stable_sort(items, {}, &ProductDescription::Priority);
        return items;
    }
    // Each name stands for the first item that bears it; a phrase needs no more than being in the catalogue.
    for (const std::string& codename : Recent()) {
        const auto bears = [&](const ProductDescription& item) {
            // Hidden or deleted smiles and gifts are passed over here, so a later item with the
            // same name can still stand for it; a phrase is taken even when hidden.
            return item.Codename == codename && (!HasPictures() || (!item.Hidden && !item.Deleted));
        };
        const ProductDescription* item = FindIf(All(), bears);
        // The pack is checked only on the item found: if it is missing, the name is dropped and no
        // further item with that name is tried. Names unknown to the catalogue are dropped too.
        if (item && (!HasPictures() || IsOffered(*item))) items.push_back(item);
    }
    return items;
}

Sprite ChatGoods::PictureOf(const ProductDescription& item) const {
    // Looks with the item's own pack id, whereas the overload below has only the codename to go
    // by.
    return Packs() ? Packs()->GetSprite(item.DlcPackId, item.Codename) : Sprite();
}

Sprite ChatGoods::PictureOf(std::string_view codename) const {
    return Packs() ? Packs()->GetSprite(codename) : Sprite();
}

std::vector<std::string> ChatGoods::Recent() const {
    return std::invoke(SourcesOf(_kind).recent, Managers::Preferences());
}

void ChatGoods::AddRecent(const ProductDescription& item) const {
    // Only the codename is stored, which is why `OfferedUnder` has to look the item up again.
    std::invoke(SourcesOf(_kind).addRecent, Managers::Preferences(), item.Codename);
}

const std::vector<ProductDescription>& ChatGoods::All() const {
    return std::invoke(SourcesOf(_kind).items, Managers::Products());
}

}  // namespace tavik
