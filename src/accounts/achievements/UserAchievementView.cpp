/*
 * Fills achievement badges and cards, and runs their progress bars. ShowBadge stores the progress
 * without drawing it, and one of the ShowProgress methods draws it afterwards, so the data must be
 * set first. A tap on a mini icon hands its stored item to the shared card and then starts the
 * card's bar.
 */
#include "accounts/achievements/UserAchievementView.h"

#include "accounts/profile/ProfileArt.h"
#include "core/catalogue/ProductListManager.h"
#include "core/ui/popups/PopupAnim.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Localize.h"

namespace tavik {

namespace {

constexpr float kCardProgressDelay = 0.5f;

}  // namespace

void AchievementBadge::ShowBadge(const UserAchviementListItemData& item) {
    Image->SetSprite(AchievementIconOf(item.achievement.Codename));
    Blackout->SetActive(!item.obtained);
    ProgressContainer->SetActive(item.achievement.HasProgress);
    // Without progress the old value stays, unseen because the container has just been switched
    // off.
    if (item.achievement.HasProgress) _progress = item.Progress();
}

void AchievementBadge::ShowProgress(float delay) {
    // Empties the bar at once, so it stays empty through the delay before it fills to the stored
    // progress.
    Progress->SetFillAmount(0).SetEnabled(true);
    _sequence =
        Play(Count(0, _progress, _fillSeconds, [this](float fill) { Progress->SetFillAmount(fill); }).Delay(delay));
}

void AchievementBadge::ShowProgressImmidiately() {
    // A fill still running would go on changing the amount set below.
    _sequence.Kill();
    Progress->SetFillAmount(_progress).SetEnabled(true);
}

void AchievementBadge::HideProgress() {
    Progress->SetEnabled(false);
}

void UserAchievementView::Set(const UserAchviementListItemData& item, const Node* sourceRect) {
    ProductListManager::SayName(*Name, item.achievement);
    ProductListManager::SayDescription(*Description, item.achievement);
    ShowBadge(item);

    const int times = item.TimesEarned();
    if (Counter) Say(*Counter, {"Profile/AchievmentCounterLabel", times});
    if (Counter2) Say(*Counter2, {"Profile/AchievmentCounterLabel2", times});
    // Three times gives "x3", and none gives a dash.
    if (Counter3) Counter3->SetText(times > 0 ? fmt::format("x{}", times) : "—");
    if (Counter4) Counter4->SetText(std::to_string(times));

    Progress->SetFillAmount(0);
    // The bar is left empty and disabled. The caller brings it back, as OnClick does with an
    // animated fill and the list's FillCell with an immediate one.
    HideProgress();
    if (sourceRect) Show(*sourceRect);
}

void UserAchievementView::Show(const Node& sourceRect) const {
    if (Anim) Anim->Show(sourceRect);
}

void UserAchievementView::Hide() const {
    if (Anim) Anim->Hide();
}

void UserAchievementMiniView::Set(const UserAchviementListItemData& item) {
    // A copy is kept, so a later tap does not depend on the list that the item came from.
    _item = item;
    SetActive(true);
    ShowBadge(item);
}

void UserAchievementMiniView::OnClick() const {
    if (!Description || !_item) return;
    Description->Set(*_item, &Owner());
    // Must follow Set, which disables the bar and stores the progress that this fill runs to.
    Description->ShowProgress(kCardProgressDelay);
}

}  // namespace tavik
