/*
 * Ties the events and buttons of the player popup to the record of the player being viewed. Both
 * forms pass the id from the popup's arguments to View, along with their panel and a callback that
 * reads _rating. The phrase and gift handlers check that a rating is there, then close the profile
 * before opening what comes next.
 */
#include "accounts/profile/OtherUserProfile.h"

#include "accounts/profile/OtherUserProfileView.h"
#include "accounts/profile/ProfileArt.h"
#include "accounts/profile/UserProfileView.h"
#include "core/Managers.h"
#include "core/debug/TDebug.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Node.h"
#include "store/gifts/PickUserVirtualGiftView.h"

namespace tavik {

namespace {

// Arguments of another type give an empty id instead of a failed access.
std::string UidIn(PopupInfo info) {
    const auto* args = info.As<PopupProfileArgs>();
    return args ? args->Uid : std::string();
}

}  // namespace

void OtherUserProfile::Show(PopupInfo info) {
    // The popup may have been left on the page of all gifts, so it goes back to the profile page
    // first.
    UserProfileView->HideUserVirtualGifts();
    View(UidIn(info), *UserProfileView, {*this, &OtherUserProfile::UpdateChatButtons});
}

void OtherUserProfile::UpdatePopup() {
    TDebug::Log(fmt::format("UpdateProfile {}", _rating ? "False" : "True"));
    if (!_rating) return;
    UserProfileView->SetRating(*_rating, true);
    UpdateChatButtons();
}

// Reads _rating without a test, so call it only once a rating is there, as UpdatePopup does.
void OtherUserProfile::UpdateChatButtons() {
    const UserRating own = Managers::Preferences().UserRating();
    if (!own.IsVirtualGiftsAllowed()) UserProfileView->HideUserVirtualGifts();
    const bool isOther = own.Id != _uid;
    if (GamePhrases)
        GamePhrases->SetActive(isOther && ChatPhrases && own.IsGameChatAllowed() && _rating->IsGameChatAllowed());
    if (VirtualGifts)
        VirtualGifts->SetActive(isOther && own.IsVirtualGiftsAllowed() && _rating->IsVirtualGiftsAllowed());
}

void OtherUserProfile::ShowSettings() const {
    Popups().HideImmediatelyPopup(PopupType::UserProfile);
}

void OtherUserProfile::ShowGamePhrases() const {
    if (!ChatPhrases || !_rating) return;
    Popups().HideImmediatelyPopup(PopupType::UserProfile);
    ChatPhrases(_rating->Id);
}

void OtherUserProfile::PickVirtualGift() const {
    if (!_rating) return;
    Popups().HideImmediatelyPopup(PopupType::UserProfile);
    // A table panel, when one is set, replaces the gift popup below.
    if (ChatGifts) return ChatGifts(_rating->Id);
    Popups().ShowImmediatelyPopup(PopupType::PickUserVirtualGift,
                                  PickUserVirtualGiftArgs{.ReceiverId = _rating->Id, .SourceRect = Owner()});
}

void OtherUserRatingPopup::Init(PopupInfo info) {
    View(UidIn(info), *UserProfileView,
         {*this, [this] {
              TDebug::Log(fmt::format("GetRating success: True, uid: {}, rating:\n{}", _uid, _rating->ToIndented()));
          }});
}

void OtherUserRatingPopup::ShowUserPhoto() const {
    if (_rating && IsPictureAddress(_rating->AvatarThumb())) ViewedProfile::ShowUserPhoto();
}

}  // namespace tavik
