/*
 * Follows a player from the end of a short game through the results: advertisement, podium, score
 * sheet and the next game. The rating on screen is compared with the one the server holds, so a
 * podium that merely looks plausible does not pass.
 */
#include "core/scenes/TScenesManager.h"
#include "devserver/DevServer.h"
#include "drive/Autoplay.h"
#include "journeys/Journey.h"
#include "table/TavikGame.h"

namespace tavik {
namespace {

class ResultsJourney : public Journey {};

TEST_F(ResultsJourney, FromTheLastTrickToOneMoreGame) {
    Driver& player = NewGuest();
    JoinShortGame(player);
    Autoplay(player).PlayGame();
    player.Until("Interstitial");
    player.Wait(1);
    player.Picture("results-interstitial");
    player.Until("SwitchScore");
    player.Wait(2);
    player.Picture("results-podium");
    const int rating = World.Server().Person().Ladder.Rating;
    // A server rating of 1664 must read "1664 /" at the start, followed by the part this journey
    // leaves open.
    EXPECT_TRUE(player.Text("Podium/Progress/Rating").starts_with(fmt::format("{} /", rating)));

    player.Tap("SwitchScore");
    player.Wait(1);
    player.Picture("results-sheet");
    EXPECT_TRUE(player.Sees("ShortSheet/Places"));
    player.Tap("SwitchScore");
    player.UntilGone("ShortSheet");

    player.Tap("Podium/OneMoreGame");
    player.UntilScene(scenes::kMainMenu);
    // The way to another game leads through the menu, and opponents must be found again, hence the
    // longer limit.
    player.UntilScene(scenes::kGamePlay, 60);
}

TEST_F(ResultsJourney, AWatchedAdvertisementAddsToAWin) {
    Driver& player = NewGuest();
    JoinShortGame(player);
    player.Until("Bid0", 90);
    // Ends the game at the first bid, as only the results matter here.
    TavikGame::Instance()->FinishGame(1);
    player.Until("Podium/AdsBonus");
    player.Wait(2);
    const int won = World.Server().Person().Ladder.Rating;

    player.Tap("Podium/AdsBonus");
    // The advertisement has to run for a while before it can be closed for the bonus.
    player.Wait(6);
    player.Tap("SandboxAd/Close");
    player.Wait(4);
    player.Picture("results-bonus");
    const int withBonus = World.Server().Person().Ladder.Rating;
    EXPECT_GT(withBonus, won);
    EXPECT_TRUE(player.Text("Podium/Progress/Rating").starts_with(fmt::format("{} /", withBonus)));
    // The bonus can be taken once.
    EXPECT_FALSE(player.Sees("Podium/AdsBonus"));
}

}  // namespace
}  // namespace tavik
