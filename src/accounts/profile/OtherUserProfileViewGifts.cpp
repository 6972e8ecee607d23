/*
 * Keeps the short gift row on the profile and switches between the profile and the page of all
 * gifts. The row is filled from the rating at first, and again from the full page when that page
 * reports changes as it closes. Both ways end in UpdateUserVirtualGifts, which needs a stored
 * rating.
 */
#include "accounts/profile/OtherUserProfileView.h"
#include "core/Managers.h"
#include "core/packs/DlcManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/Node.h"
#include "store/gifts/UserVirtualGiftView.h"
#include "store/gifts/UserVirtualGiftsView.h"

namespace tavik {

namespace {

constexpr int kGiftsTakenBack = 10;

}  // namespace

void OtherUserProfileView::UpdateUserVirtualGifts(const std::vector<UserVirtualGift>& gifts) {
    if (UserProfileGiftRowCellViews.empty() || !_rating) return;
    const bool areAllowed =
        _rating->IsVirtualGiftsAllowed() && Managers::Preferences().UserRating().IsVirtualGiftsAllowed();
    GiftsDisabledLabel->SetActive(!areAllowed);
    // Cells are emptied first, since fewer gifts than last time would otherwise leave old ones
    // standing.
    for (const auto& cell : UserProfileGiftRowCellViews) cell->SetData(nullptr);
    if (areAllowed && !gifts.empty() && !Managers::DLC().Gifts) return;

    int shown = 0;
    for (const UserVirtualGift& gift : gifts) {
        if (!areAllowed || shown == std::ssize(UserProfileGiftRowCellViews)) break;
        const auto data =
            UserVirtualGiftRowCellData::Of(gift, {*this, &OtherUserProfileView::OnClickUserVirtualGiftMini});
        // A gift without cell data takes no cell. With five cells and seven gifts, the second
        // lacking data, gifts 1, 3, 4, 5 and 6 are shown and the loop stops.
        if (data) UserProfileGiftRowCellViews[shown++]->SetData(&*data);
    }
    NoGiftsLabel->SetActive(areAllowed && shown == 0);
    // The first test keeps the button hidden for an empty row even if GiftsShortCount is 0.
    OtherGiftsButton->SetActive(shown > 0 && shown >= GiftsShortCount);
}

void OtherUserProfileView::ShowAllUserVirtualGifts() {
    if (!_rating) return;
    if (ProfileContainer) ProfileContainer->SetActive(false);
    UserVirtualGiftsViewContainer->SetActive(true);
    UserVirtualGiftsView->Show(_rating->Id);
}

void OtherUserProfileView::HideUserVirtualGifts() {
    if (ProfileContainer) ProfileContainer->SetActive(true);
    UserVirtualGiftsViewContainer->SetActive(false);
    // Taken once, or one player's gifts would come back into the next player's row.
    if (std::exchange(UserVirtualGiftsView->HasChanges, false) && UserVirtualGiftsView->UserVirtualGiftsDTO) {
        UpdateUserVirtualGifts(UserVirtualGiftsView->UserVirtualGiftsDTO->GetFirst(kGiftsTakenBack));
    }
}

void OtherUserProfileView::OnClickUserVirtualGiftMini(const UserVirtualGiftRowCellData& data, Node& cellRect) {
    ShowUserVirtualGift(data, cellRect, {*this, &OtherUserProfileView::Deleted});
}

void OtherUserProfileView::Deleted(const UserVirtualGiftArgs& args) {
    if (args.SourceRect) args.SourceRect->SetActive(false);
}

}  // namespace tavik
