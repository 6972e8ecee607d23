#pragma once

#include "chat/panels/ChatPanel.h"
#include "chat/pickers/ChatItemScroller.h"

namespace tavik {

/// A chat panel that shows its items as a grid of pictures, one tap on which picks it and closes the panel.
class ChatGridPanel : public ChatPanel {
public:
    Ref<ChatItemScroller> Scroller;

    void SendChatMessageClick(const ChatItemCellData& data) {
        if (!_initiated) return;
        Pick(*data.ProductDescription);
        Hide();
    }
    /// For the grid's selected item, if it has any.
    void SendChatMessageClick() {
        if (const ChatItemCellData* data = Scroller->SelectedData()) SendChatMessageClick(*data);
    }

protected:
    using ChatPanel::ChatPanel;

    virtual void Pick(const ProductDescription& item) = 0;

private:
    void OnProductsLoaded() override {
        Scroller->Init({*this, [this](const ChatItemCellData& data) { SendChatMessageClick(data); }});
    }
    void TabChanged(const ChatTag* tag) override { Scroller->UpdateList(tag); }
};

}  // namespace tavik
