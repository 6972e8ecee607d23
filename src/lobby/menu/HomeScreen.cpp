/*
 * Fits the home panel to the screen, at the start and on each change of it, and carries out a wish
 * for one more game once the menu scene has loaded.
 */
#include "lobby/menu/HomeScreen.h"

#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/draw/Label.h"
#include "engine/draw/Screen.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/selection/RatingGameStart.h"

namespace tavik {
namespace {

constexpr float kTabletAspect = 1.49f;
constexpr float kTabletFontSize = 16, kPhoneFontSize = 24;
/// The strip and the margins beside it.
constexpr float kTakenWidth = 390;

}  // namespace

void HomeScreen::Start() {
    Fit();
    Screen::Current().Changed.Subscribe(*this, &HomeScreen::Fit);
}

void HomeScreen::Fit() {
    const Vec2 screen = Screen::Current().Size();
    for (const Ref<Label>& label : {Label1, Label2, Label3}) {
        // A 4:3 screen, about 1.33, gets the tablet size, and a 16:9 one, about 1.78, the phone
        // size.
        label->SetFontSize(screen.x / screen.y < kTabletAspect ? kTabletFontSize : kPhoneFontSize);
    }
    const float width = CameraScaler::GetWidhtInUnitExpand();
    // The panel gets the share of the safe width left by the strip: at a width of 1300 that is 910
    // / 1300, or 0.7.
    Container->SetSizeDelta({CameraScaler::SafeWidhtExpand640() * (width - kTakenWidth) / width, 0});
}

void MenuSceneLoaded::Awake() {
    App().SceneLoaded.Subscribe(*this, &MenuSceneLoaded::OnSceneLoaded);
}

void MenuSceneLoaded::OnSceneLoaded() {
    // Reading the wish also clears it, so a later return to the menu does not start another
    // search.
    if (!std::exchange(Managers::Preferences().OneMoreGame, false)) return;
    MenuAnimator->ShowGameSelectImmediately(
        {*this, [this] { RatingGameStart->PrepareRatingGame(Managers::Preferences().OneMoreGameType); }});
}

}  // namespace tavik
