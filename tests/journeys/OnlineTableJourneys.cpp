/*
 * Plays online games through the driver against the in-process server and checks what the player
 * sees when play is disturbed or resumed. Each journey seats a new guest in a short game and,
 * where moves are needed, lets Autoplay make them until a condition on the live game or the screen
 * holds. The conditions read the game through the TavikGame singleton, so they are evaluated only
 * after JoinShortGame.
 */
#include "core/scenes/TScenesManager.h"
#include "devserver/accounts/Shop.h"
#include "devserver/transport/InProcessNetwork.h"
#include "drive/Autoplay.h"
#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "journeys/Journey.h"
#include "results/sheet/ScoreLineView.h"
#include "results/sheet/ScoreSheet.h"
#include "results/sheet/ScoreView.h"
#include "table/TavikGame.h"
#include "table/deck/DistributionOnAce.h"
#include "table/seat/PlayerHand.h"
#include "table/seat/PlayerView.h"
#include "table/trick/CardsOnTable.h"

namespace tavik {
namespace {

TavikGame& Game() {
    return *TavikGame::Instance();
}

class OnlineTableJourney : public Journey {};

TEST_F(OnlineTableJourney, AGameIsPlayedToItsEndThoughTheConnectionKeepsBreaking) {
    Driver& player = NewGuest();
    JoinShortGame(player);
    Autoplay hands(player);
    // The connection breaks once at each of these moments within a single game, so they stand in
    // the order in which play reaches them.
    const std::function<bool()> moments[] = {
        [] { return !Game().DistributionOnAce->GetCards().empty(); },
        [] { return Game().Players.front()->Hand->CardsCount() > 0; },
        [&] { return player.Sees("Bid0"); },
        [] { return Game().CardsOnTable->CardsCount() == 2; },
    };
    for (const auto& moment : moments) {
        hands.PlayUntil(moment);
        // Offline comes before the cut, so an attempt to reconnect finds no network and the veil
        // stays up for its picture.
        World.Network().SetOffline(true);
        World.Network().CutSockets();
        player.Until("DisconnectBlock/Veil");
        player.Wait(1);
        player.Picture("table-disconnected");
        World.Network().SetOffline(false);
        player.UntilGone("DisconnectBlock/Veil");
    }
    hands.PlayGame();
    // Reaching the end is not enough: the log must not tell of anything left unapplied on the way.
    EXPECT_FALSE(Log.Contains("is not applied"));
    player.Until("Podium/ToMenu");
}

TEST_F(OnlineTableJourney, ABotTakesOverFromAPlayerWhoDoesNotMoveAndHandsTheSeatBack) {
    Driver& player = NewGuest();
    JoinShortGame(player);
    // No Autoplay exists yet, so the seat stays idle until the game offers it back; hence the long
    // limit.
    player.Until("Recover", 180);
    player.Wait(0.5);
    player.Picture("table-missed");
    player.Tap("Recover");
    player.UntilGone("Recover");

    Autoplay hands(player);
    // The pause has to fall on the player's own turn, or the banner and the playable card checked
    // after it would prove nothing.
    hands.PlayUntil([&] { return hands.PlayableCard() != nullptr; });
    player.Pause();
    player.Wait(2);
    player.Resume();
    player.Until("YourTurn/Banner", 30);
    player.Wait(0.4);
    player.Picture("table-your-turn");
    EXPECT_NE(hands.PlayableCard(), nullptr);
}

TEST_F(OnlineTableJourney, TheHelperBoosterPutsScoresBesideTheNames) {
    Driver& player = NewGuest();
    Grant(World.Server().State(), World.Server().Person(), "booster_helper_1");
    // The booster just granted is the last one, and slot 1 puts it in use before the table is
    // joined.
    World.Server().Person().Boosters.back().Slot = 1;
    JoinShortGame(player);
    // Waits for a sum other than zero, so the name is checked against points really scored: 50
    // must give a name ending in " 50".
    Autoplay(player).PlayUntil([] { return Game().ScoreListView->GetTotalScoreLine().ScorePoints[1].Score != 0; });

    const int score = Game().ScoreListView->GetTotalScoreLine().ScorePoints[1].Score;
    EXPECT_TRUE(Game().GetPlayer(1).ScreenNameText->Text().ends_with(fmt::format(" {}", score)));
    player.Wait(1);
    player.Picture("table-results");

    // Back at the table, the snapshot comes before the list of boosters.
    player.Use().LoadScene(scenes::kGamePlay);
    player.Wait(0.5);
    const ScoreLineView& totals = *Game().ScoreListView->ShortSheet->ScoreLineViews.back();
    EXPECT_FALSE(totals.Container->IsActive());
    player.Wait(1.5);
    EXPECT_TRUE(totals.Container->IsActive()) << "the sums are pencilled in without waiting for the deal to end";
}

}  // namespace
}  // namespace tavik
