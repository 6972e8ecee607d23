#pragma once

#include <functional>
#include <optional>

#include "base/Color.h"
#include "core/GameSettings.h"
#include "engine/Component.h"
#include "records/Catalogue.h"
#include "records/Goods.h"

namespace tavik {

class Graphic;
class Image;
class Label;
class PurchaseItem;
class Sprite;

/// A cell that offers something to buy, to install or to take out.
class OwnableView : public Component {
public:
    enum class ItemState { closed, opened, installed, unavaliable };

    Ref<Label> ScreenName, Description;
    Ref<Node> BuyButton, InstallButton, InstalledLabel;
    // These may be empty.
    Ref<Node> PriceLabel, UnavailableLabel;
    Ref<Image> Preview;
    Ref<Graphic> Backgound;
    Color ActiveCellBackgound, CellBackgound;

    void SetState(ItemState state) const;

protected:
    /// Makes a text in the player's language, again at each change of language.
    using Text = std::function<std::string()>;

    /// `details` takes the place of {0} in the description.
    void Describe(Text name, Text description, std::string details, const Sprite& picture) const;
};

/// A booster of the catalogue, or one unit of it that the player owns.
class BoosterView : public OwnableView {
public:
    /// The unit is null for a booster that the player lacks.
    using Action = Callback<const ProductDescription&, const UsersBooster*>;

    std::string Codename;
    Ref<PurchaseItem> PurchuseButton;

    void Initialize(const ProductDescription& product, const UsersBooster* unit, std::string details, Action install,
                    Action buy, Action uninstall);
    void Install() const { Run(_install); }
    void Uninstall() const { Run(_uninstall); }
    void Buy() const { Run(_buy); }

private:
    void Run(const Action& action) const { action(_product, _usersBooster ? &*_usersBooster : nullptr); }

    Action _install, _uninstall, _buy;
    ProductDescription _product;
    std::optional<UsersBooster> _usersBooster;
};

/// The same cell for a product of the packaged settings.
class VirtualProductView : public OwnableView {
public:
    using Action = Callback<const VirtualProduct&>;

    void Initialize(const VirtualProduct& product, std::string details, Action install, Action buy, Action uninstall);
    void Install() const { _install(_product); }
    void Uninstall() const { _uninstall(_product); }
    void Buy() const { _buy(_product); }

private:
    Action _install, _uninstall, _buy;
    VirtualProduct _product;
};

}  // namespace tavik
