#pragma once

#include <vector>

#include "chat/panels/ChatGridPanel.h"
#include "rules/UserItem.h"

namespace tavik {

class ButtonCooldown;

/// Sends a smile, always to the whole table.
class ChatSmiles : public ChatGridPanel {
public:
    Ref<tavik::ButtonCooldown> ButtonCooldown;

    ChatSmiles() : ChatGridPanel(ChatGoods::Smiles()) {}

    /// Acts only the first time.
    void Init();
    void UpdateUserList(int /*currentPlayerPosition*/, const std::vector<UserItem>&) { UpdateOpenButton(); }

private:
    bool IsAllowed() const override;
    void Pick(const ProductDescription& smile) override;
};

}  // namespace tavik
