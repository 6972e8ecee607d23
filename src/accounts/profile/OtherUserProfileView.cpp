/*
 * Fills the profile panel from one rating record. SetRating is the entry point and passes the
 * record to one helper after another, and many of the widgets are optional, so the same code
 * serves layouts that build only some of them. The gift row is filled last, from the stored copy
 * of the rating as well as the list passed in.
 */
#include "accounts/profile/OtherUserProfileView.h"

#include "accounts/achievements/UserAchievementsPanel.h"
#include "accounts/profile/ProfileArt.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/debug/TDebug.h"
#include "core/ui/pictures/ImagesLoader.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Localize.h"

namespace tavik {

namespace {

constexpr float kShortestBar = 28;

}  // namespace

void OtherUserProfileView::SetRating(const UserRating& rating, bool updateAvatar) {
    if (updateAvatar && !LoadAvatar(rating)) {
        // Asking for nothing also calls off the last player's picture, if that is still on its way.
        ImagesLoader::Instance()->LoadImg("", Avatar, true, true);
        Avatar->Hide();
    }
    // Must be stored before UpdateUserVirtualGifts, which reads _rating for the gift permission
    // and does nothing while it is empty.
    _rating = rating;
    ShowProgress(rating, *DivisionPlaceText, SimpleProgress ? Bars::One : Bars::Two, kShortestBar);
    ShowStanding(rating);
    ShowRatingChange(rating);
    ShowMiniProfile(rating);
    if (GamesTotalMini) GamesTotalMini->SetText(std::to_string(GamesOf(rating)));
    if (LeagueMini) Say(*LeagueMini, {LeagueTermOf(rating.League)});
    if (ProgressMini) ProgressMini->SetFillAmount(DivisionShare(rating, rating.Rating));
    ShowBoosters(rating);
    ShowAchievements(rating);
    UpdateUserVirtualGifts(rating.UserVirtualGifts);
}

void OtherUserProfileView::OnLocalize() {
    TDebug::Log("Profile OnLocalizeEvent");
    ProfilePanel::OnLocalize();
}

void OtherUserProfileView::ShowRatingChange(const UserRating& rating) const {
    // The change badge and the plain rating exclude each other. A change of 0, a promo game or a
    // deflation game shows the plain number.
    const bool showsChange = rating.RatingDiff != 0 && !rating.PromoDTO.PromoGame && !rating.PromoDTO.DeflationGame;
    PointsChangeGO->SetActive(showsChange);
    Points2->SetText(std::to_string(rating.Rating)).SetActive(!showsChange);
    if (NewProgressImage && !SimpleProgress)
        NewProgressImage->SetColor(rating.RatingDiff < 0 ? NegativeChange : PositiveChange);
}

void OtherUserProfileView::ShowAchievements(const UserRating& rating) const {
    const auto& all = Managers::Products().Achievements();
    if (all.empty()) return;  // a catalogue without achievements leaves the area as it was
    // Counts over the catalogue, not over the player's own list, so an achievement missing from
    // the catalogue is not counted and the first number can't exceed the second.
    const auto held =
        std::ranges::count_if(all, [&](const Achievement& one) { return rating.FindUserAchievement(one.Id); });
    if (AchievemetnsLabel) Say(*AchievemetnsLabel, {"Popup/Profile/AchievementsLabel", held, all.size()});

    for (const auto& panel : {UserAchievementsPanel, UserAchievementsPanel2, UserAchievementsPanel3}) {
        if (panel) panel->SetAchievementsMini(rating);
    }
    if (UserAchievementsPanel) UserAchievementsPanel->ShowMiniProgressDelay();
    for (const auto& list : {UserAchievementsList, UserAchievementsList2}) {
        if (!list) continue;
        list->SetData(rating);
        // A list that is not on screen gets its data but is not redrawn here.
        if (list->IsActiveAndEnabled()) list->ReloadData();
    }
}

}  // namespace tavik
