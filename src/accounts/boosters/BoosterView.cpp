/*
 * Fills the shop cells for boosters and for virtual products, and switches their parts by state.
 * Initialize stores copies of the product and the three actions, then hands texts and picture to
 * the shared Describe. The cell's Buy, Install and Uninstall later call the stored actions with
 * those copies, so Initialize has to come first.
 */
#include "accounts/boosters/BoosterView.h"

#include "accounts/profile/ProfileArt.h"
#include "base/Text.h"
#include "core/catalogue/ProductListManager.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Localize.h"
#include "store/PurchaseItem.h"

namespace tavik {

void OwnableView::SetState(ItemState state) const {
    BuyButton->SetActive(state == ItemState::closed);
    if (PriceLabel) PriceLabel->SetActive(state == ItemState::closed);
    InstallButton->SetActive(state == ItemState::opened);
    InstalledLabel->SetActive(state == ItemState::installed);
    // Relies on the order of the enum: a value outside closed to installed, such as `unavaliable`,
    // counts as unavailable.
    if (UnavailableLabel) UnavailableLabel->SetActive(state < ItemState::closed || state > ItemState::installed);
    if (Backgound) Backgound->SetColor(state == ItemState::installed ? ActiveCellBackgound : CellBackgound);
}

void OwnableView::Describe(Text name, Text description, std::string details, const Sprite& picture) const {
    SayAnew(*ScreenName, [name = std::move(name)] { return Literal(name()); });
    // The label may ask for its text again after a change of language, so the lambda owns the
    // description maker and the details. With details "3", "Lasts {0} days" becomes "Lasts 3
    // days", and trimming drops a space left at either end by empty details.
    SayAnew(*Description, [description = std::move(description), details = std::move(details)] {
        return Literal(Trim(FormatPositional(description(), {&details, 1})));
    });
    if (Preview) Preview->SetSprite(picture);
}

// The three actions share one type, so the compiler does not notice if a caller swaps them: the
// order is install, buy, uninstall.
void BoosterView::Initialize(const ProductDescription& product, const UsersBooster* unit, std::string details,
                             Action install, Action buy, Action uninstall) {
    Codename = product.Codename;
    _product = product;
    // The unit is copied too. Run passes a pointer to this copy, or null when there is no unit.
    _usersBooster = unit ? std::optional(*unit) : std::nullopt;
    _install = std::move(install);
    _buy = std::move(buy);
    _uninstall = std::move(uninstall);
    Describe([product] { return ProductListManager::GetNameLocalized(product); },
             [product] { return ProductListManager::GetDescriptionLocalized(product); }, std::move(details),
             BoosterIconOf(Codename));
    PurchuseButton->SetProduct(Codename);
}

void VirtualProductView::Initialize(const VirtualProduct& product, std::string details, Action install, Action buy,
                                    Action uninstall) {
    _product = product;
    _install = std::move(install);
    _buy = std::move(buy);
    _uninstall = std::move(uninstall);
    // These makers return strings stored with the product, so the name and description read the
    // same after a change of language.
    Describe([name = product.ScreenNameRus] { return name; },
             [description = product.DescriptionRus] { return description; }, std::move(details),
             Sprite::Art(product.Sprite));
}

}  // namespace tavik
