/*
 * Draws the older profile panel. SetRating keeps the record and runs the shared Show methods of
 * ProfilePanel, then adds the flag, the coins, the gauge of the paid group and the achievements.
 * FitScreen works apart from the rating and runs at the start and whenever the screen changes.
 */
#include "accounts/profile/UserProfileView.h"

#include "accounts/achievements/AchivmentView.h"
#include "accounts/countries/Flags.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/debug/TDebug.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Localize.h"

namespace tavik {

namespace {

constexpr float kShortestBar = 20;
constexpr float kNarrowAspect = 1.49f;
constexpr float kSwingSeconds = 0.2f;

/// By paid group.
constexpr struct {
    const char* Term;
    float Angle, SwingsTo;
} kGauge[] = {
    {"Popup/Store/RegularCell", 68.08f, 66.06f},
    {"Popup/Store/PremiumCell", 30.02f, 28.48f},
    {"Popup/Store/VIPCell", -29.3f, -31.1f},
};

}  // namespace

void UserProfileView::Start() {
    FitScreen();
    Screen::Current().Changed.Subscribe(*this, &UserProfileView::FitScreen);
}

void UserProfileView::FitScreen() {
    const Vec2 screen = Screen::Current().Size();
    // A screen of 1280 by 960 has a ratio of 1.33 and counts as narrow; 1920 by 1080 has 1.78 and
    // does not.
    const bool isNarrow = screen.x / screen.y < kNarrowAspect;
    ProfileArrowContainer->SetActive(!isNarrow);
    // PlaceLabel stands for all the captions, which are either all set or all empty.
    if (!PlaceLabel) return;
    for (const auto& caption : {PlaceLabel, GamesTotalLabel, WinsTotalLabel, FirstPlaceLabel})
        caption->SetFontSize(isNarrow ? 14 : 18);
    PointsLabel->SetActive(!isNarrow);
}

void UserProfileView::SetRating(const UserRating& rating, bool updateAvatar) {
    if (updateAvatar) LoadAvatar(rating);
    // Kept for ProfilePanel, which draws it again when the language changes.
    _rating = rating;
    ShowProgress(rating, *Division, Bars::Two, kShortestBar);
    ShowStanding(rating);
    ShowMiniProfile(rating);
    CountryMini->SetSprite(FlagOf(rating.Country));
    CoinsMini->SetText(std::to_string(rating.Coins()));
    ShowBoosters(rating);
    UpdateProfileType(rating.PayedGroup);
    ShowAchievements(rating);
}

void UserProfileView::UpdateProfileType(ProfileType group) {
    // The swing repeats forever, so the old one must be stopped before the arrow is set anew. This
    // also stops it for an unknown group.
    _arrowSequence.Kill();
    // The group comes from the record and is used as an index into kGauge, so a value outside the
    // table must not pass.
    if (group < ProfileType::normal || group > ProfileType::vip) return TDebug::Log("Error. Unknown profile type");

    const auto& gauge = kGauge[static_cast<int>(group)];
    Say(*ProfileGroup, gauge.Term);
    // The sectors add up: premium shows one, and vip shows both.
    PremumSector->SetActive(group >= ProfileType::premium);
    VipSector->SetActive(group == ProfileType::vip);
    // The swing begins at this angle. For the regular group the arrow goes from 68.08 to 66.06
    // degrees in 0.2 seconds and back.
    ProfileArrow->SetLocalEulerAngles({0, 0, gauge.Angle});
    _arrowSequence =
        Play(LocalRotate(ProfileArrow, {0, 0, gauge.SwingsTo}, kSwingSeconds).Loops(Tween::kForever, LoopType::Yoyo));
}

void UserProfileView::ShowAchievements(const UserRating& rating) const {
    for (const auto& root : {AchivmentsProfileRoot, AchivmentsGratitudeRoot}) {
        // Icons from the previous rating are removed first, or each redraw would add another set.
        root->DestroyChildren();
        for (const UserAchievement& held : rating.UserAchievements) {
            // An achievement that the catalogue does not know is left out. Until the catalogue
            // arrives this can be all of them, so the rating must then be set again.
            if (Managers::Products().GetAchievement(held.AchievementId))
                AchivmentPrefab(*root).Set(held, *AchivmentDescription);
        }
    }
}

}  // namespace tavik
