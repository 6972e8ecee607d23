#pragma once

#include <optional>

#include "base/Event.h"
#include "core/ui/popups/PopupArgs.h"
#include "store/gifts/GiftCells.h"

namespace tavik {

struct UserVirtualGiftArgs : PopupArgs {
    UserVirtualGiftRowCellData Data;
    Ref<Node> SourceRect;
    /// Called once the gift has been deleted.
    tavik::Callback<const UserVirtualGiftArgs&> Callback;
};

/// Opens the popup of the gift in `cell`.
void ShowUserVirtualGift(const UserVirtualGiftRowCellData& data, Node& cell,
                         Callback<const UserVirtualGiftArgs&> deleted);

/// The popup of one received gift: who sent it and when. Its owner and its sender may delete it.
class UserVirtualGiftView : public Component {
public:
    /// The sender's profile is about to open in place of the one that the gift is on.
    static Event<>& LeavingForSender();

    Ref<SpriteNormalizer> Normalizer;
    Ref<Label> CountLabel, NameLabel;
    Ref<Node> SenderNameGO;
    Ref<Label> SenderNameLabel, DateLabel;
    Ref<Node> PrivateLabel, AnonLabel;
    Ref<Node> DeleteButton;

    void Show(PopupInfo info);
    void Hide() {}
    void UpdateContent();
    void Delete();
    void ShowSenderProfile();

private:
    void UpdateSender();
    /// Whether an answer about that gift still concerns the popup.
    bool IsShowing(const std::string& giftId) const { return _args->Data.UserVirtualGift.Id == giftId; }

    std::optional<UserVirtualGiftArgs> _args;
};

}  // namespace tavik
