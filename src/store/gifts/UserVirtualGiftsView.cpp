/*
 * Fetches a player's gifts, keeps the answer and draws the grid from it. Show empties the grid and
 * asks the server; OnGifts stores the reply, and Deleted takes one gift out of that copy. Both end
 * in Fill, which rebuilds the cells.
 */
#include "store/gifts/UserVirtualGiftsView.h"

#include "core/Managers.h"
#include "engine/draw/Label.h"
#include "net/HttpWrapper.h"
#include "store/gifts/UserVirtualGiftView.h"

namespace tavik {

void UserVirtualGiftsView::Show(const std::string& userId) {
    UserVirtualGiftsDTO.reset();
    HasChanges = false;
    _data.clear();
    Reload();
    // Until the answer is here, an empty grid does not mean that the player has no gifts.
    Scroller->EmptyLook->SetActive(false);
    Spinner->SetActive(true);

    // If Show runs twice, the first answer carries 1 while _showing is already 2, so it is
    // ignored.
    const auto answer = [this, showing = ++_showing](const HttpResponseResult&, const auto* reply) {
        if (showing == _showing) OnGifts(reply);
    };
    Managers::Http().UserVirtualGiftsList(userId, {*this, answer});
}

void UserVirtualGiftsView::OnClickCell(const UserVirtualGiftRowCellData& data, Node& cell) {
    ShowUserVirtualGift(data, cell, {*this, &UserVirtualGiftsView::Deleted});
}

void UserVirtualGiftsView::Deleted(const UserVirtualGiftArgs& args) {
    // A deletion may be confirmed after a new Show and before its list arrives; there is nothing
    // to update then.
    if (!UserVirtualGiftsDTO) return;
    HasChanges = true;
    UserVirtualGiftsDTO->Remove(args.Data.UserVirtualGift.Id);
    Fill();
}

void UserVirtualGiftsView::OnGifts(const tavik::UserVirtualGiftsDTO* reply) {
    Spinner->SetActive(false);
    if (!reply) return;
    UserVirtualGiftsDTO = *reply;
    // What the server counts, gifts that this client cannot show included; a deletion leaves it as it is.
    Count->SetText(fmt::format("({})", UserVirtualGiftsDTO->UserGifts.size()));
    Fill();
}

void UserVirtualGiftsView::Fill() {
    _data.clear();
    for (const UserVirtualGift& gift : UserVirtualGiftsDTO->UserGifts) {
        if (auto cell = Data::Of(gift, {*this, &UserVirtualGiftsView::OnClickCell})) _data.push_back(std::move(*cell));
    }
    Reload();
}

}  // namespace tavik
