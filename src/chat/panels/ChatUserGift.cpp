/*
 * Fills the gift dialog with a picked gift and the player's chips, and on Send passes the gift,
 * its count, the receiver and the two toggles to the table. Show has to supply a gift before Send
 * can do anything.
 */
#include "chat/panels/ChatUserGift.h"

#include "base/NumberExteneded.h"
#include "chat/ChatGoods.h"
#include "chat/panels/ChatAnimations.h"
#include "chat/pickers/ChatDestinations.h"
#include "core/LiveTable.h"
#include "core/Managers.h"
#include "core/catalogue/CurrencyManager.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Toggle.h"

namespace tavik {

void ChatUserGift::UpdateUserList(int currentPlayerPosition, const std::vector<UserItem>& userList, bool keepChoice) {
    Destinations->Init(currentPlayerPosition, userList, false, ChatType::Gifts, keepChoice || ChatAnimations->IsOpen());
}

void ChatUserGift::SetReceiver(int position) {
    Destinations->SetReceiver(position);
}

void ChatUserGift::Show(const ProductDescription& gift) {
    const Sprite picture = ChatGoods::Gifts().PictureOf(gift);
    // Checked before anything is touched, so a refused gift leaves a dialog that is already open
    // as it was.
    if (!picture || !ChatGoods::Gifts().IsOffered(gift)) return;

    ChipsValue->SetText(NumberExteneded::ToShortString(Managers::Currency().GetChips()));
    Normalizer->Normalize(picture);
    Fill(gift);
    // Brings the dialog up without the opening sound or the growing card, and restores it if it
    // was minimised.
    ChatAnimations->ShowImmediately();
}

void ChatUserGift::Send() {
    const int receiver = Destinations->GetReceiverPosition();
    // A gift needs a single seat, so with the whole table as receiver nothing is sent and the
    // dialog stays open.
    if (!_productDescription || receiver == kWholeTable) return;
    ChatGoods::Gifts().AddRecent(*_productDescription);
    LiveTable::Instance()->SendVirtualGift(*_productDescription, receiver, Count(), PrivateToggle->IsOn(),
                                           AnonToggle->IsOn());
    ChatAnimations->Hide();
}

void ChatUserGift::HideImmediately() {
    ChatAnimations->HideImmediately();
}

void ChatUserGift::Minimize() {
    ChatAnimations->Minimize();
}

void ChatUserGift::Maximize() {
    ChatAnimations->Maximize();
}

}  // namespace tavik
