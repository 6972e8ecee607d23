#include "accounts/boosters/BoosterView.h"

#include "accounts/profile/ProfileArt.h"
#include "base/Text.h"
#include "core/catalogue/ProductListManager.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "store/PurchaseItem.h"

namespace tavik {

void OwnableView::SetState(ItemState state) const {
    BuyButton->SetActive(state == ItemState::closed);
    if (PriceLabel) PriceLabel->SetActive(state == ItemState::closed);
    InstallButton->SetActive(state == ItemState::opened);
    InstalledLabel->SetActive(state == ItemState::installed);
    if (UnavailableLabel) UnavailableLabel->SetActive(state < ItemState::closed || state > ItemState::installed);
    if (Backgound) Backgound->SetColor(state == ItemState::installed ? ActiveCellBackgound : CellBackgound);
}

void OwnableView::Describe(std::string_view name, std::string_view description, std::string details,
                           const Sprite& picture) const {
    ScreenName->SetText(name);
    Description->SetText(Trim(FormatPositional(description, {&details, 1})));
    if (Preview) Preview->SetSprite(picture);
}

void BoosterView::Initialize(const ProductDescription& product, const UsersBooster* unit, std::string details,
                             Action install, Action buy, Action uninstall) {
    Codename = product.Codename;
    _product = product;
    _usersBooster = unit ? std::optional(*unit) : std::nullopt;
    _install = std::move(install);
    _buy = std::move(buy);
    _uninstall = std::move(uninstall);
    Describe(ProductListManager::GetNameLocalized(product), ProductListManager::GetDescriptionLocalized(product),
             std::move(details), BoosterIconOf(Codename));
    PurchuseButton->SetProduct(Codename);
}

void VirtualProductView::Initialize(const VirtualProduct& product, std::string details, Action install, Action buy,
                                    Action uninstall) {
    _product = product;
    _install = std::move(install);
    _buy = std::move(buy);
    _uninstall = std::move(uninstall);
    Describe(product.ScreenNameRus, product.DescriptionRus, std::move(details), Sprite::Art(product.Sprite));
}

}  // namespace tavik
