/*
 * Offers the gifts to pick from and keeps the send dialog's list of receivers up to date. Picking
 * a gift opens that dialog, and the grid closes itself afterwards; nothing is sent from here.
 */
#include "chat/panels/ChatGifts.h"

#include "chat/panels/ChatAnimations.h"
#include "chat/panels/ChatUserGift.h"
#include "chat/pickers/ChatDestinations.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"

namespace tavik {

void ChatGifts::Init(int currentPlayerPosition, const std::vector<UserItem>& userList) {
    if (!IsFirstInit()) return;
    UpdateUserList(currentPlayerPosition, userList);
    TryGetProducts();
}

void ChatGifts::UpdateUserList(int currentPlayerPosition, const std::vector<UserItem>& userList) {
    // A receiver picked from a profile is chosen already while the gift is being looked for.
    ChatUserGift->UpdateUserList(currentPlayerPosition, userList, ChatAnim->IsOpen());
    UpdateOpenButton();
}

void ChatGifts::Show(std::string_view userId) {
    Show();
    // Before the catalogue is ready, Show() has opened nothing, and the receiver is left alone
    // too.
    if (_initiated) ChatUserGift->Destinations->SetReceiverById(userId);
}

bool ChatGifts::IsAllowed() const {
    return Managers::Preferences().UserRating().IsVirtualGiftsAllowed();
}

void ChatGifts::Pick(const ProductDescription& gift) {
    ChatUserGift->Show(gift);
}

}  // namespace tavik
