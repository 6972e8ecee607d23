/*
 * Joins gifts with their catalogue entries and fills in the cells that show them. Of makes the row
 * for a received gift, or nothing. GiftCell::SetData calls ShowGiftPicture and then the WriteText
 * of the concrete cell, which writes a count or a price.
 */
#include "store/gifts/GiftCells.h"

#include "chat/pickers/ChatItemScroller.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/packs/DlcSpritesManager.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "engine/draw/Label.h"

namespace tavik {

std::optional<UserVirtualGiftRowCellData> UserVirtualGiftRowCellData::Of(const tavik::UserVirtualGift& gift,
                                                                         Click onClick) {
    const tavik::ProductDescription* product = Managers::Products().GetUserVitrtualGift(gift.GiftId);
    const DlcSpritesManager* packs = ChatGoods::Gifts().Packs();
    const DlcPack* pack = product && packs ? packs->GetDlcPackById(product->DlcPackId) : nullptr;
    // A pack is looked up only for a product that was found, so a pack that is not null means that
    // the product is not null either.
    if (!pack || pack->Deleted || product->Deleted) return std::nullopt;
    return UserVirtualGiftRowCellData{product, gift, std::move(onClick)};
}

void ShowGiftPicture(SpriteNormalizer& normalizer, const ProductDescription& gift) {
    const Sprite picture = ChatGoods::Gifts().PictureOf(gift);
    normalizer.Normalize(picture ? picture : Sprite::Art("defaults/gift"));
}

void UserVirtualGiftRowCellView::WriteText(const Data& data) {
    CountLabel->SetText(fmt::format("x{}", data.UserVirtualGift.Count));
}

void VirtualGiftRowCellView::WriteText(const Data& data) {
    const StoreProduct* product = Managers::Products().GetProduct(data.ProductDescription->Codename);
    // A gift without a store product is given a price of 0.
    ShowPrice(*ChipsPriceLabel, product ? product->PriceChips : 0);
}

}  // namespace tavik
