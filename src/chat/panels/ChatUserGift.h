#pragma once

#include <vector>

#include "chat/pickers/GiftForm.h"
#include "rules/UserItem.h"

namespace tavik {

class ChatAnimations;
class ChatDestinations;

/// The dialog that sends a gift to another seat. Whether the player can pay for it is for the server to say.
class ChatUserGift : public GiftForm {
public:
    Ref<tavik::ChatAnimations> ChatAnimations;
    Ref<ChatDestinations> Destinations;
    /// The player's balance.
    Ref<Label> ChipsValue;

    void Init(int currentPlayerPosition, const std::vector<UserItem>& userList) {
        UpdateUserList(currentPlayerPosition, userList);
    }
    /// A receiver who still accepts gifts stays chosen while the dialog is open, or if `keepChoice` says so.
    void UpdateUserList(int currentPlayerPosition, const std::vector<UserItem>& userList, bool keepChoice = false);
    void SetReceiver(int position);

    /// Does not open for a gift that is not on offer or has no picture.
    void Show(const ProductDescription& gift);
    void Send();

    void HideImmediately();
    void Minimize();
    void Maximize();
};

}  // namespace tavik
