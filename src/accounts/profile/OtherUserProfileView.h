#pragma once

#include "accounts/profile/ProfilePanel.h"

namespace tavik {

class UserAchievementsList;
class UserAchievementsPanel;
class UserVirtualGiftRowCellView;
class UserVirtualGiftsView;
struct UserVirtualGiftArgs;
struct UserVirtualGiftRowCellData;

/// The profile panel of the main menu and of the player popup.
class OtherUserProfileView : public ProfilePanel {
public:
    /// One bar, without the last game's change.
    bool SimpleProgress = false;
    /// May be empty.
    Ref<Graphic> NewProgressImage;
    Ref<Label> DivisionPlaceText;
    /// Stands in for the badge when there is no change to show.
    Ref<Label> Points2;

    // Each of these may be empty.
    Ref<Label> GamesTotalMini, LeagueMini;
    Ref<Graphic> ProgressMini;
    Ref<Label> AchievemetnsLabel;
    Ref<tavik::UserAchievementsPanel> UserAchievementsPanel, UserAchievementsPanel2, UserAchievementsPanel3;
    Ref<tavik::UserAchievementsList> UserAchievementsList, UserAchievementsList2;

    Ref<Node> NoGiftsLabel, GiftsDisabledLabel, OtherGiftsButton;
    std::vector<Ref<UserVirtualGiftRowCellView>> UserProfileGiftRowCellViews;
    Ref<tavik::UserVirtualGiftsView> UserVirtualGiftsView;
    /// The profile page, which may be empty, and the page of all gifts.
    Ref<Node> ProfileContainer, UserVirtualGiftsViewContainer;
    /// With this many gifts in the row, the button to all of them shows.
    int GiftsShortCount = 5;

    void SetRating(const UserRating& rating, bool updateAvatar) override;

    void ShowAllUserVirtualGifts();
    void HideUserVirtualGifts();
    void OnClickUserVirtualGiftMini(const UserVirtualGiftRowCellData& data, Node& cellRect);
    void Deleted(const UserVirtualGiftArgs& args);

private:
    void OnLocalize() override;
    void ShowRatingChange(const UserRating& rating) const;
    void ShowAchievements(const UserRating& rating) const;
    void UpdateUserVirtualGifts(const std::vector<UserVirtualGift>& gifts);
};

}  // namespace tavik
