/*
 * Tests three small parts of the lobby on their own: the percentage of the loading screen, the
 * label and list of a picker, and the timing of the splash screen.
 */
#include "core/ui/Kit.h"
#include "lobby/MenuFixture.h"
#include "lobby/loading/LoadingScreens.h"
#include "lobby/singleplayer/Pickers.h"

namespace tavik {
namespace {

using SmallViewsTest = MenuFixture;

TEST_F(SmallViewsTest, ProgressIsRoundedHalfToEvenAndNeverReadsZero) {
    LoadingScreenLogic& screen = BuildLoadingScreen(App().Root(), LoadingLook::WithProgress);
    screen.SetActive(true);
    // Halves go to the even number, so 37.5 and 38.5 both read 38%. A value as close to the half
    // as 38.505 still counts as one, while 38.6 reads 39%. Zero is raised to 1%.
    const std::pair<float, const char*> steps[] = {{0, "1%"},        {37.5f, "38%"}, {38.5f, "38%"},
                                                   {38.505f, "38%"}, {38.6f, "39%"}, {100, "100%"}};
    for (const auto& [progress, shown] : steps) {
        screen.ProgressBarValue = progress;
        Run(0.05);
        EXPECT_EQ(screen.SliderLabel->Text(), shown) << progress;
    }
}

TEST_F(SmallViewsTest, APlainPickerShowsItsLastKindAndClosesOnAChoice) {
    auto& picker = Menu.Popups.AddChild().Add<PickBotDropDown>();
    picker.Items = picker.Owner().AddChild("Items");
    picker.CurrentTypeLabel = ui::Text(picker.Owner(), {});
    // With both kinds switched on, the label has to show the rules and not the bot.
    picker.BotPicker = picker.RulesPicker = true;
    Run(0.05);
    EXPECT_EQ(picker.CurrentTypeLabel->Text(), Translate("Common/Rules/Classic"));

    picker.ShowItems();
    // Index 0 stands for the short game.
    picker.PickShort(0);
    EXPECT_TRUE(picker.ShortGame);
    EXPECT_EQ(picker.CurrentTypeLabel->Text(), Translate("Common/GameType/Short"));
    EXPECT_FALSE(picker.Items->IsActive());
}

TEST_F(SmallViewsTest, TheSplashLeavesOnlyAfterItWasShown) {
    // Nothing has been shown yet, so hiding must not start a move.
    Moves.HideSplashScreen();
    EXPECT_FALSE(Moves.IsMoving());
    Moves.ShowSplashScreen();
    Moves.HideSplashScreen();
    // Although hiding was asked for at once, the splash is still there after 0.5 s and gone by 0.7
    // s.
    Run(0.5);
    EXPECT_TRUE(Moves.SplashScreen->IsActive());
    Run(0.2);
    EXPECT_FALSE(Moves.SplashScreen->IsActive());
}

}  // namespace
}  // namespace tavik
