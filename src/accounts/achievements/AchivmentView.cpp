/*
 * Shows an earned achievement as an icon and describes it on a tap. Set stores the player's record
 * together with the place that will describe it, a balloon or a detail card, and ShowDescription
 * later sends the record there. The catalogue supplies the picture and the texts, looked up by the
 * record's achievement id.
 */
#include "accounts/achievements/AchivmentView.h"

#include "accounts/achievements/UserAchievementView.h"
#include "accounts/profile/ProfileArt.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Localize.h"

namespace tavik {

namespace {

constexpr Vec3 kBalloonOffset{-8, 50, 0};
// Durations are counted in sixtieths of a second. The balloon grows for 8 and settles for 3, and
// the background fades for the same 11, about 0.18 seconds.
constexpr float kFrame = 1.0f / 60;
constexpr float kBackgroundAlpha = 90.0f / 255;

}  // namespace

void AchivmentDescription::Show(const UserAchievement& userAchievement, Vec3 position) {
    const Achievement* achievement = Managers::Products().GetAchievement(userAchievement.AchievementId);
    if (achievement) Show(*achievement, &userAchievement, position);
}

// Works for an achievement not yet earned too: a null record is shown as earned 0 times.
void AchivmentDescription::Show(const Achievement& achievement, const UserAchievement* userAchievement, Vec3 position) {
    ImgAchievment->SetSprite(AchievementIconOf(achievement.Codename));
    ProductListManager::SayName(*LblName, achievement);
    ProductListManager::SayDescription(*LblDescription, achievement);
    Say(*LblCount, {"Profile/AchievmentCounterLabel", userAchievement ? userAchievement->Size : 0});

    // Starts at a tenth of its size, then overshoots to 1.07 before it settles at 1.
    Panel->SetPosition(position + kBalloonOffset).SetLocalScale(0.1f).SetActive(true);
    Background->SetColor(kBlack.WithAlpha(0)).SetActive(true);
    _sequence = NewSequence()
                    .Join(Chain(Scale(Panel, 1.07f, 8 * kFrame), Scale(Panel, 1, 3 * kFrame)).Ease(ease::Smooth))
                    .Join(Fade(Background, kBackgroundAlpha, 11 * kFrame));
}

void AchivmentDescription::Hide() {
    Panel->SetActive(false);
    Background->SetActive(false);
}

void AchivmentView::Set(const UserAchievement& userAchievement, AchivmentDescription& description) {
    _description = description;
    Keep(userAchievement);
}

void AchivmentView::Set(const UserAchievement& userAchievement, UserAchievementView& view) {
    _view = view;
    Keep(userAchievement);
}

// The record is stored even if the catalogue lacks the achievement, but the icon is then hidden. A
// later Set with a known achievement shows it again.
void AchivmentView::Keep(const UserAchievement& userAchievement) {
    _userAchievement = userAchievement;
    const Achievement* achievement = Managers::Products().GetAchievement(userAchievement.AchievementId);
    if (achievement) Achivment->SetSprite(AchievementIconOf(achievement->Codename));
    SetActive(achievement != nullptr);
}

void AchivmentView::ShowDescription() const {
    if (!_userAchievement) return;
    // The balloon wins if both a balloon and a card have been set.
    if (_description) return _description->Show(*_userAchievement, Owner().Position());

    const auto& all = Managers::Products().Achievements();
    // Searched from the back, so among entries with the same id the last one is used. The item is
    // marked as obtained because a stored record means it was earned.
    const auto last = std::ranges::find(all.rbegin(), all.rend(), _userAchievement->AchievementId, &Achievement::Id);
    if (_view && last != all.rend()) _view->Set({*last, true, _userAchievement}, &Achivment->Owner());
}

}  // namespace tavik
