/*
 * Covers the life of the Managers locator, the host and version rules of GameSettings, and the
 * games after which the rating reminder opens. The accessors of Managers are static and work on
 * the running application, so each test that uses them first creates a TestGame. The reminder
 * tests turn a string of finishing places into a list of game numbers, which keeps whole series of
 * games readable in one line.
 */
#include <gtest/gtest.h>

#include "core/GameSettings.h"
#include "core/RateUsManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/popups/Popup.h"
#include "core/ui/popups/PopupController.h"
#include "support/TestGame.h"

namespace tavik {
namespace {

TEST(Managers, StartsOnTheFirstServiceAskedForAndIsNeverMadeAgain) {
    TestGame game;
    // Settings can be read without starting the other services, which is why the start is not in
    // the log yet.
    EXPECT_EQ(Managers::Settings().ClientVersion, "3.0.0");
    EXPECT_FALSE(game.Log.Contains("Game Managers Init"));

    const Ref<TScenesManager> scenes = Managers::Scenes();
    EXPECT_TRUE(game.Log.Contains("Game Managers Init"));
    App().AddScene("empty", [](Node&) {});
    scenes->LoadAsyncScene("empty");
    game.Run(0.1);
    EXPECT_EQ(App().SceneName(), "empty");
    // The reference outlives the change of scene, so the manager was carried over and not
    // destroyed with the old scene.
    ASSERT_TRUE(scenes);

    Managers::Instance()->Owner().Destroy();
    game.Run(0.1);
    // Once the locator is destroyed, Instance and Find report null and do not build a new one.
    EXPECT_EQ(Managers::Instance(), nullptr);
    EXPECT_EQ(Managers::Find<TScenesManager>(), nullptr);
}

TEST(Managers, TakesALocatorAndAServiceThatWerePlacedByHand) {
    TestGame game;
    Node& node = App().Root().AddChild();
    const Managers& placed = node.Add<Managers>();
    const TScenesManager& scenes = node.Add<TScenesManager>();
    // The accessor has to find the service that is already on the node. Creating a second one
    // would give a different address.
    EXPECT_EQ(&Managers::Scenes(), &scenes);
    EXPECT_EQ(Managers::Instance(), &placed);
    EXPECT_TRUE(node.IsKeptAcrossScenes());
}

TEST(GameSettings, ChoosesTheHostAndCompletesAddressesWithIt) {
    // The selector may be text or a number. "stage:1" has no scheme and gains one, the web host
    // loses its final slash so that adding "/terms" does not double it, and 9 ends at the local
    // machine, for which the JSON has no entry.
    const std::pair<Json, std::string> cases[] = {
        {"staging", "http://stage:1"}, {4, "https://web:4443"}, {9, "http://127.0.0.1:4000"}};
    for (const auto& [selector, host] : cases) {
        const auto settings = GameSettings::Load(Json::Object(
            {{"BackendEnviroment", selector}, {"StagingHost", "stage:1"}, {"ProdWebHost", "https://web:4443/"}}));
        EXPECT_EQ(settings->Host(), host);
        EXPECT_EQ(settings->LicenseTermsUrl, host + "/terms");
        EXPECT_EQ(settings->InviteLinkBase, host);
    }
}

TEST(GameSettings, ComparesOnlyVersionsOfThreeIntegers) {
    // The parts are compared as numbers: 10 is greater than 9, although "10" sorts before "9" as
    // text.
    EXPECT_EQ(GameSettings::CompareVersions("3.10.0", "3.9.9"), 1);
    EXPECT_EQ(GameSettings::CompareVersions("2.9.9", "3.0.0"), -1);
    // Anything that is not three integers gives 0, the same answer as for equal versions, so a
    // caller cannot tell the two apart.
    for (const char* other : {"3.0.0", "4.0", "4.0.0.0", "4.x.0", ""}) {
        EXPECT_EQ(GameSettings::CompareVersions("3.0.0", other), 0) << other;
    }
}

/// The numbers of the games after which the reminder opened. '*' is a win followed by rating the game.
std::vector<int> Reminders(std::string_view places) {
    TestGame game;
    Popup& popup = App().Root().AddChild().Add<Popup>(PopupType::RateUs);
    popup.Container = popup.Owner().AddChild();
    std::vector<int> reminders;
    for (int played = 0; const char place : places) {
        ++played;
        // A digit is the finishing place itself: '2' - '0' is 2.
        RateUsManager::SetGameFinished(place == '*' ? 1 : place - '0');
        RateUsManager::ReturnToMainMenu();
        // Noted before the game is rated and the popup hidden, since hiding is what lets IsOpen
        // speak for the next game alone.
        if (popup.IsOpen()) reminders.push_back(played);
        if (place == '*') RateUsManager::GoRateApp();
        popup.HideImmediately();
    }
    return reminders;
}

TEST(RateUs, RemindsTwiceAtMostAndOnlyAfterARunOfWins) {
    // These rows fit a rule of at least four games with the last two won. In the second row game 4
    // is lost, and the wins in games 7 and 8 open the reminder. In the third, games 15 and 16 are
    // the first two wins.
    EXPECT_EQ(Reminders("11111111111111111"), (std::vector{4, 15}));
    EXPECT_EQ(Reminders("11121211"), (std::vector{8}));
    EXPECT_EQ(Reminders("222222222222221111"), (std::vector{16}));
    // Rating after game 4 ends the reminders, so the one at game 15 from the first row does not
    // come.
    EXPECT_EQ(Reminders("111*1111111111111"), (std::vector{4}));
}

}  // namespace
}  // namespace tavik
