#pragma once

#include <optional>

#include "chat/pickers/CellGrid.h"
#include "engine/draw/Sprite.h"
#include "records/Catalogue.h"
#include "records/Goods.h"

namespace tavik {

class Label;
class SpriteNormalizer;

/// A gift that a player has received, with its entry of the catalogue.
struct UserVirtualGiftRowCellData {
    /// Gets the data and the cell that was tapped.
    using Click = Callback<const UserVirtualGiftRowCellData&, Node&>;

    const tavik::ProductDescription* ProductDescription;
    tavik::UserVirtualGift UserVirtualGift;
    Click OnClick;

    /// Nothing for a gift that the catalogue or the packs have dropped.
    static std::optional<UserVirtualGiftRowCellData> Of(const tavik::UserVirtualGift& gift, Click onClick);
};

/// A gift of the catalogue.
struct VirtualGiftRowCellData {
    const tavik::ProductDescription* ProductDescription;
    Callback<const VirtualGiftRowCellData&, Node&> OnClick;
};

/// From the packs, or else a placeholder.
void ShowGiftPicture(SpriteNormalizer& normalizer, const ProductDescription& gift);

/// A gift's picture over a line of text.
template <class CellData>
class GiftCell : public Component {
public:
    using Data = CellData;

    Ref<SpriteNormalizer> GiftNormalizer;

    /// Null hides the cell.
    void SetData(const Data* data) {
        SetActive(data != nullptr);
        if (!data) return;
        _data = *data;
        Owner().SetName(data->ProductDescription->Codename);
        ShowGiftPicture(*GiftNormalizer, *data->ProductDescription);
        WriteText(*data);
    }

    void OnClick() {
        // The handler may fill the cell anew.
        if (const std::optional<Data> data = _data) data->OnClick(*data, Owner());
    }

private:
    virtual void WriteText(const Data& data) = 0;

    std::optional<Data> _data;
};

/// A received gift, and how many of it.
class UserVirtualGiftRowCellView : public GiftCell<UserVirtualGiftRowCellData> {
public:
    Ref<Label> CountLabel;

private:
    void WriteText(const Data& data) override;
};

/// A gift and what the store asks for it.
class VirtualGiftRowCellView : public GiftCell<VirtualGiftRowCellData> {
public:
    Ref<Label> ChipsPriceLabel;

private:
    void WriteText(const Data& data) override;
};

using UserVirtualGiftCellView = CellRow<UserVirtualGiftRowCellView>;
using VirtualGiftCellView = CellRow<VirtualGiftRowCellView>;

}  // namespace tavik
