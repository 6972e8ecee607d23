/*
 * Fills a list of table or deck skins and keeps it in step with the catalogue, the installed skin
 * and what the player owns. UpdateList draws the rows from stored data first and then, if asked,
 * sends for the owned skins; the reply is stored and the rows are drawn again. Enabling the list
 * and completed purchases take the path with a request, while installing a skin takes the one
 * without. Each row calls back into the list when its skin is installed.
 */
#include "store/skins/SkinsStore.h"

#include "base/Algorithms.h"
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "net/HttpWrapper.h"
#include "records/Goods.h"
#include "store/InAppManager.h"
#include "store/PurchaseItem.h"

namespace tavik {
namespace {

// The wait after a failed request for the owned skins; attempts repeat until a reply carries the
// list.
constexpr float kRetrySeconds = 5;

/// Null for a skin that does not ship with this version of the game.
const VirtualProduct* PackagedSkin(const ProductDescription& skin) {
    const GameSettings& settings = Managers::Settings();
    // Any type but Deck is looked up among the tables, so FilterSkins compares the type before it
    // calls this.
    return static_cast<SkinType>(skin.Type) == SkinType::Deck ? settings.GetDeck(skin.Codename)
                                                              : settings.GetTable(skin.Codename);
}

}  // namespace

void SkinsStoreItem::Set(const ProductDescription& skin, const UserSkinsDTO* owned, const std::string& currentSkin,
                         Callback<const std::string&> install) {
    _codename = skin.Codename;
    _installCallback = std::move(install);
    Owner().SetName(skin.Codename).SetActive(true);
    ProductListManager::SayName(*Name, skin);
    ProductListManager::SayDescription(*Description, skin);
    if (const VirtualProduct* packaged = PackagedSkin(skin); packaged && Image)
        Image->SetSprite(Sprite::Art(packaged->Sprite));

    // With `owned` null all three flags are false, so the row shows neither mark nor buttons.
    // Otherwise at most one part shows: an installed skin has only the mark, even if it is missing
    // from the owned list.
    const bool isInstalled = owned && skin.Codename == currentSkin;
    // A default skin belongs to everyone and need not be in the list. Ownership goes by id,
    // installation by codename.
    const bool isOwned = owned && (skin.Default || FindBy(owned->List, &UserSkin::SkinId, skin.Id));
    const bool isForSale = owned && !isInstalled && !isOwned;
    InstalledMark->SetActive(isInstalled);
    InstallButton->SetActive(isOwned && !isInstalled);
    if (PurchuseButton) {
        PurchuseButton->SetProduct(skin.Codename);
        PurchuseButton->SetActive(isForSale);
    }
    if (PurchuseInternalSkin) {
        PurchuseInternalSkin->SetSkin(skin.Codename);
        PurchuseInternalSkin->SetActive(isForSale);
    }
}

void SkinsStoreItem::Hide() {
    log::Info("SkinsStoreItem Hide");
    SetActive(false);
}

void SkinsStoreItem::Install() const {
    // Copies, since installing fills this row again.
    Callback{_installCallback}(std::string(_codename));
}

void SkinsStore::UpdateList(bool makeRequest) {
    // Without a catalogue the rows stay as they are, and no request is sent either.
    if (!Managers::Products().HasCatalogue()) return;
    UserPreferenceManager& preferences = Managers::Preferences();
    const std::vector<ProductDescription> skins = FilterSkins(Managers::Products().Skins());
    const std::string current = SkinType == SkinType::Deck ? preferences.CurrentDeck() : preferences.CurrentTable();
    const std::optional<UserSkinsDTO> owned = preferences.UserSkins();

    for (std::size_t i = 0; i < SkinItems.size(); ++i) {
        // With five rows and three skins, rows 0 to 2 are filled and rows 3 and 4 hidden. Skins
        // beyond the last row are not shown.
        if (i < skins.size()) {
            SkinItems[i]->Set(skins[i], owned ? &*owned : nullptr, current, {*this, &SkinsStore::InstallCallback});
        } else {
            SkinItems[i]->Hide();
        }
    }
    if (makeRequest) RequestOwnedSkins();
}

std::vector<ProductDescription> SkinsStore::FilterSkins(std::vector<ProductDescription> skins) const {
    std::erase_if(skins, [this](const ProductDescription& skin) {
        return skin.Hidden || skin.Type != static_cast<int>(SkinType) || !PackagedSkin(skin);
    });
    // Lower numbers come first; being stable, the sort leaves skins of equal priority in catalogue
    // order.
    std::ranges::stable_sort(skins, {}, &ProductDescription::Priority);
    return skins;
}

void SkinsStore::InstallCallback(const std::string& codename) {
    if (SkinType == SkinType::Deck) {
        Managers::Preferences().SetCurrentDeck(codename);
    } else {
        Managers::Preferences().SetCurrentTable(codename);
    }
    // Redraws all rows, so the mark also leaves the skin installed before. What the player owns
    // has not changed, so no request is needed.
    UpdateList(false);
}

void SkinsStore::OnEnable() {
    UpdateList(true);
    Managers::InApp().SubscribeProductPurchasedEvent({*this, &SkinsStore::OnProductPurchased});
    Managers::InApp().SubscribeInternalProductPurchasedEvent({*this, &SkinsStore::OnProductPurchasedInternal});
}

void SkinsStore::OnDisable() {
    // The manager may be absent here, and then there is nothing to unsubscribe from.
    if (auto* store = Managers::Find<InAppManager>()) {
        store->UnSubscribeProductPurchasedEvent(*this);
        store->UnSubscribeInternalProductPurchasedEvent(*this);
    }
}

void SkinsStore::OnProductPurchased(bool success, int, const std::string&) {
    if (success) UpdateList(true);
}

void SkinsStore::RequestOwnedSkins() {
    const auto onReply = [this](const HttpResponseResult&, const UserSkinsDTO* owned) {
        // Drops a retry still waiting from an earlier failure, so overlapping requests do not pile
        // up retries.
        CancelInvoke();
        if (owned) {
            Managers::Preferences().SetUserSkins(*owned);
            // Must pass false: with true, each reply would send the next request.
            UpdateList(false);
        } else {
            Invoke(&SkinsStore::RequestOwnedSkins, kRetrySeconds);
        }
    };
    Managers::Http().GetUserSkins({*this, onReply});
}

}  // namespace tavik
