#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace tavik {

class Image;
class Label;
class PurchaseInternalSkin;
class PurchaseItem;
struct ProductDescription;
struct UserSkinsDTO;

enum class SkinType { Table, Deck };

/// One skin, with whichever applies: the installed mark, the install button or the prices.
class SkinsStoreItem : public Component {
public:
    Ref<Label> Name;
    Ref<Label> Description;
    Ref<tavik::Image> Image;
    // A row may lack either way of paying.
    Ref<PurchaseItem> PurchuseButton;
    Ref<PurchaseInternalSkin> PurchuseInternalSkin;
    Ref<Node> InstallButton;
    Ref<Node> InstalledMark;

    /// While it is not known what the player owns, it offers nothing. The node takes the skin's codename.
    void Set(const ProductDescription& skin, const UserSkinsDTO* owned, const std::string& currentSkin,
             Callback<const std::string&> install);
    void Hide();
    void Install() const;

private:
    std::string _codename;
    Callback<const std::string&> _installCallback;
};

/// The list of table or deck skins.
class SkinsStore : public Component {
public:
    tavik::SkinType SkinType;
    std::vector<Ref<SkinsStoreItem>> SkinItems;

    explicit SkinsStore(tavik::SkinType type) : SkinType(type) {}

    /// Shows what is stored; with `makeRequest`, also asks the server what the player owns.
    void UpdateList(bool makeRequest);
    /// The visible skins of its type that the game has the art for, in the catalogue's order of priority.
    std::vector<ProductDescription> FilterSkins(std::vector<ProductDescription> skins) const;
    void InstallCallback(const std::string& codename);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProductPurchased(bool success, int code, const std::string& productId);
    void OnProductPurchasedInternal() { UpdateList(true); }
    void RequestOwnedSkins();
};

/// A heading and a row for each skin that the game ships.
Node& BuildSkinsList(Node& parent, SkinType type, bool sellsForMoney);

}  // namespace tavik
