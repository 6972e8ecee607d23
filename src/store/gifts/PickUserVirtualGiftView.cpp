/*
 * Runs one popup that switches between a gift grid and a purchase panel. Show stores the receiver,
 * builds the grid if that has not happened yet, and displays it. A tab filters the grid, and a tap
 * on a gift swaps it for the panel, which gets the stored receiver. Back returns to that
 * receiver's profile.
 */
#include "store/gifts/PickUserVirtualGiftView.h"

#include "chat/pickers/DlcPackTabs.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/ui/popups/PopupController.h"
#include "store/gifts/PurchaseUserVirtualGiftView.h"

namespace tavik {

void PickUserVirtualGiftView::Init() {
    const ChatGoods gifts = ChatGoods::Gifts();
    if (_initiated || Managers::Products().VirtualGifts().empty() || gifts.Tags().empty()) return;
    _initiated = true;
    // The scroller is set up before the tabs, since the tabs report to TabChanged, which updates
    // the scroller.
    PickUserVirtualGiftScroller->Init({*this, &PickUserVirtualGiftView::OnClick});
    DlcPackTabs->Init(gifts.Tags(), {*this, &PickUserVirtualGiftView::TabChanged});
}

void PickUserVirtualGiftView::Show(PopupInfo info) {
    if (const auto* args = info.As<PickUserVirtualGiftArgs>()) _args = *args;
    Init();
    ShowGrid();
}

void PickUserVirtualGiftView::ShowGrid() {
    MainContainer->SetActive(true);
    PurchaseUserVirtualGift->Hide();
    if (!_initiated) return;  // no gifts or no tags: the grid stays empty
    DlcPackTabs->Show();
}

void PickUserVirtualGiftView::TabChanged(const ChatTag* tag) {
    PickUserVirtualGiftScroller->UpdateList(tag);
}

void PickUserVirtualGiftView::OnClick(const ChatGiftRowCellData& data) {
    MainContainer->SetActive(false);
    PurchaseUserVirtualGift->Show(_args.ReceiverId, *data.ProductDescription);
}

void PickUserVirtualGiftView::Back() {
    Popups().ShowImmediatelyPopup(PopupType::UserProfile, PopupProfileArgs{.Uid = _args.ReceiverId});
    Popups().HideImmediatelyPopup(PopupType::PickUserVirtualGift);
}

}  // namespace tavik
