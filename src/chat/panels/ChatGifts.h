#pragma once

#include <vector>

#include "chat/panels/ChatGridPanel.h"
#include "rules/UserItem.h"

namespace tavik {

class ChatUserGift;

/// Picks a gift, and hands it on to the send dialog.
class ChatGifts : public ChatGridPanel {
public:
    Ref<tavik::ChatUserGift> ChatUserGift;

    ChatGifts() : ChatGridPanel(ChatGoods::Gifts()) {}

    /// Acts only the first time.
    void Init(int currentPlayerPosition, const std::vector<UserItem>& userList);
    void UpdateUserList(int currentPlayerPosition, const std::vector<UserItem>& userList);

    using ChatPanel::Show;
    /// With that player as the receiver.
    void Show(std::string_view userId);

private:
    bool IsAllowed() const override;
    void Pick(const ProductDescription& gift) override;
};

}  // namespace tavik
