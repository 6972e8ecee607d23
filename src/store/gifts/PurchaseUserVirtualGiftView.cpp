/*
 * Sends a picked gift to its receiver by one of two routes. Show draws the gift and opens the
 * panel; Send reads the form's toggles and count. With a table open, the popup closes at once and
 * the table sends the gift. Otherwise a store purchase starts and the popup stays until the
 * store's events, followed while this component is enabled, report the outcome.
 */
#include "store/gifts/PurchaseUserVirtualGiftView.h"

#include "chat/ChatGoods.h"
#include "core/LiveTable.h"
#include "core/Managers.h"
#include "core/audio/Sound.h"
#include "core/ui/pictures/ImagesLoader.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Node.h"
#include "engine/widgets/Toggle.h"
#include "store/InAppManager.h"

namespace tavik {
namespace {

constexpr float kCloseDelay = 0.01f;

}  // namespace

void PurchaseUserVirtualGiftView::Show(std::string receiverId, const ProductDescription& gift) {
    _receiverId = std::move(receiverId);
    if (const Sprite picture = ChatGoods::Gifts().PictureOf(gift)) {
        Normalizer->Normalize(picture);
    } else {
        ImagesLoader::Instance()->LoadImg(gift.Image, Normalizer);
    }
    Fill(gift);
    // Undoes what the last Send did; without it the button would stay disabled for the next gift.
    SendButton->SetInteractable(true);
    Container->SetActive(true);
}

void PurchaseUserVirtualGiftView::Hide() {
    Container->SetActive(false);
}

void PurchaseUserVirtualGiftView::Send() {
    if (!_productDescription) return;
    const ProductDescription& gift = *_productDescription;
    const bool isPrivate = PrivateToggle->IsOn(), isAnon = AnonToggle->IsOn();
    ChatGoods::Gifts().AddRecent(gift);
    SendButton->SetInteractable(false);

    if (LiveTable* table = LiveTable::Instance()) {
        HidePopup();
        table->SendVirtualGift(gift, _receiverId, Count(), isPrivate, isAnon);
    } else {
        Managers::InApp().PurchaseInternalGift(gift.Codename, _receiverId, Count(), isPrivate, isAnon);
    }
}

void PurchaseUserVirtualGiftView::OnEnable() {
    Managers::InApp().OnInternalProductPurchased.Subscribe(*this, &PurchaseUserVirtualGiftView::OnPurchased);
    Managers::InApp().OnInternalProductFail.Subscribe(*this, &PurchaseUserVirtualGiftView::OnFailed);
}

void PurchaseUserVirtualGiftView::OnDisable() {
    // The store may be gone by the time this runs, and then there is nothing to unsubscribe from.
    if (InAppManager* store = Managers::Find<InAppManager>()) {
        store->OnInternalProductPurchased.Unsubscribe(*this);
        store->OnInternalProductFail.Unsubscribe(*this);
    }
}

// The store's events name a product but not who asked for it, so the codename tells this panel's
// gift from other purchases. False until a gift has been filled in.
bool PurchaseUserVirtualGiftView::IsOwnGift(const std::string& codename) const {
    return _productDescription && _productDescription->Codename == codename;
}

void PurchaseUserVirtualGiftView::OnPurchased(const std::string& codename) {
    if (!IsOwnGift(codename)) return;
    // The delay lets the profile be requested below before the picker closes.
    Invoke(&PurchaseUserVirtualGiftView::HidePopup, kCloseDelay);
    sound::Play("game_chat_message");
    Popups().ShowPopup(PopupType::UserProfile, PopupProfileArgs{.Uid = _receiverId});
}

void PurchaseUserVirtualGiftView::OnFailed(const std::string& codename) {
    if (IsOwnGift(codename)) Invoke(&PurchaseUserVirtualGiftView::HidePopup, kCloseDelay);
}

void PurchaseUserVirtualGiftView::HidePopup() {
    Popups().HidePopup(PopupType::PickUserVirtualGift);
}

}  // namespace tavik
