#pragma once

#include <string>

#include "chat/pickers/GiftForm.h"

namespace tavik {

class Button;

/// Sends the gift picked for a profile: over the game channel while a table is open, otherwise through the store.
class PurchaseUserVirtualGiftView : public GiftForm {
public:
    Ref<Node> Container;
    /// Disabled while the store is at work, so that a second tap does not pay twice.
    Ref<Button> SendButton;

    void Show(std::string receiverId, const ProductDescription& gift);
    void Hide();
    void Send();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsOwnGift(const std::string& codename) const;
    void OnPurchased(const std::string& codename);
    void OnFailed(const std::string& codename);
    void HidePopup();

    std::string _receiverId;
};

}  // namespace tavik
