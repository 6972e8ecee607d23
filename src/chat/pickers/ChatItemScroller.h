#pragma once

#include "base/Color.h"
#include "chat/ChatGoods.h"
#include "chat/pickers/CellGrid.h"

namespace tavik {

class Graphic;
class Label;
class SpriteNormalizer;

/// How a phrase row or a cell of a grid is set off from the others.
struct ItemMarks {
    bool IsHidden = false;
    bool IsFavorite = false;
    bool IsSelected = false;

    Color BackgroundColor() const;
};

/// A smile or a gift at its place in a grid.
struct ChatItemCellData : ItemMarks {
    int Index = 0;
    const tavik::ProductDescription* ProductDescription = nullptr;
    tavik::Callback<const ChatItemCellData&> Callback;
};

/// Shows a price in chips on the label's parent node, which is hidden for something free.
void ShowPrice(Label& label, int chips);

/// The picture and the price of a smile or a gift. One whose picture is missing does not react.
class ChatItemCell : public Component {
public:
    using Data = ChatItemCellData;

    Ref<Node> Container;
    Ref<SpriteNormalizer> Smile;
    Sprite Placeholder;
    Ref<Graphic> Background;
    Ref<Label> PriceText;

    explicit ChatItemCell(ChatGoods goods) : _goods(goods) {}

    /// Null hides the cell.
    void SetData(const Data* data);
    void OnClick();

private:
    ChatGoods _goods;
    Data _data;
    bool _hasSprite = false;
};

/// The grid of the smiles or the gifts under one tab.
class ChatItemScroller : public CellGrid<ChatItemCell> {
public:
    explicit ChatItemScroller(ChatGoods goods) : _goods(goods) {}

    void Init(Callback<const Data&> callback) { _callback = std::move(callback); }
    /// No tag is the recent items.
    void UpdateList(const ChatTag* tag = nullptr);
    /// Null in an empty grid.
    const Data* SelectedData() const { return _data.empty() ? nullptr : &_data[_currentSelectedIndex]; }
    /// An index outside the grid is the first.
    void Select(int newSelectedIndex);
    virtual void OnClick(const Data& data) { _callback(data); }

protected:
    int _currentSelectedIndex = 0;

private:
    ChatGoods _goods;
    Callback<const Data&> _callback;
};

using ChatGiftRowCellData = ChatItemCellData;
using ChatGiftRowCellView = ChatItemCell;
using ChatGiftCellView = CellRow<ChatItemCell>;
using ChatGiftsScroller = ChatItemScroller;

using ChatSmileRowCellData = ChatItemCellData;
using ChatSmileRowCellView = ChatItemCell;
using ChatSmileCellView = CellRow<ChatItemCell>;
using ChatSmilesScroller = ChatItemScroller;

}  // namespace tavik
