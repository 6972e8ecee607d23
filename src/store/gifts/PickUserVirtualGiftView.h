#pragma once

#include <string>

#include "chat/pickers/ChatItemScroller.h"
#include "core/ui/popups/PopupArgs.h"

namespace tavik {

class DlcPackTabs;
class PurchaseUserVirtualGiftView;

struct PickUserVirtualGiftArgs : PopupArgs {
    std::string ReceiverId;
    Ref<Node> SourceRect;
};

/// The table's gift grid, but for remembering which gift was tapped.
class PickUserVirtualGiftScroller : public ChatGiftsScroller {
public:
    PickUserVirtualGiftScroller() : ChatGiftsScroller(ChatGoods::Gifts()) {}

    void OnClick(const Data& data) override {
        _currentSelectedIndex = data.Index < CountOf(_data) ? data.Index : 0;
        ChatGiftsScroller::OnClick(data);
    }
};

/// The popup in which a gift is picked for the player whose profile was open.
class PickUserVirtualGiftView : public Component {
public:
    /// The tabs and the grid, which give way to the purchase panel.
    Ref<Node> MainContainer;
    Ref<tavik::PickUserVirtualGiftScroller> PickUserVirtualGiftScroller;
    Ref<PurchaseUserVirtualGiftView> PurchaseUserVirtualGift;
    Ref<tavik::DlcPackTabs> DlcPackTabs;

    /// Acts once, at the first opening that finds both the gifts and their tags in the catalogue.
    void Init();
    void Show(PopupInfo info);
    void Hide() {}
    /// From the purchase panel back to the grid.
    void ShowGrid();
    void TabChanged(const ChatTag* tag);
    void OnClick(const ChatGiftRowCellData& data);
    /// To the receiver's profile.
    void Back();

private:
    PickUserVirtualGiftArgs _args;
    bool _initiated = false;
};

}  // namespace tavik
