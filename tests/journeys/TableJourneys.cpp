/*
 * Plays card games through the real game scene with taps, drags and waits, and checks preferences,
 * cards and screens on the way. Each test takes a Driver from NewGuest and opens a table with
 * StartLocalGame or, for the tutorial, with its own preferences and SitDown. Where the game has to
 * advance, Autoplay makes the moves up to a condition, and the test then takes pictures or
 * compares state. The preferences choose the game, so they have to be written before the scene is
 * loaded.
 */
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/pools/PoolManager.h"
#include "drive/Autoplay.h"
#include "engine/Node.h"
#include "journeys/Journey.h"
#include "support/CardsInUse.h"
#include "table/TavikGame.h"
#include "table/seat/PlayerHand.h"
#include "table/seat/PlayerView.h"
#include "table/trick/CardsOnTable.h"
#include "table/trick/LastTrickHelper.h"

namespace tavik {
namespace {

// Call this while a table exists. After the return to the main menu the instance is null, as the
// test on leaving in mid-animation checks, and there is nothing to dereference.
TavikGame& Game() {
    return *TavikGame::Instance();
}

class TableJourney : public Journey {
protected:
    void TearDown() override {
        // Checked before the base class is torn down, so each journey also fails when this text is
        // in its log, whatever else it tested.
        EXPECT_FALSE(Log.Contains("is not applied"));
        Journey::TearDown();
    }

    void SitDown(Driver& player) {
        player.Use().LoadScene(scenes::kGamePlay);
        player.UntilScene(scenes::kGamePlay);
        player.Wait(0.1);
    }

    // Loads the scene last, when all choices are in place. The table uses up the enabled flag, as
    // the first test checks, so each start has to set it again. The options are "new" for a fresh
    // game and "continue" for the saved one.
    void StartLocalGame(Driver& player, GameRules rules, bool isShort, const char* options = "new") {
        player.Use();
        UserPreferenceManager& preferences = Managers::Preferences();
        preferences.SetSingleplayerEnabled(true);
        preferences.SetSingleplayerGameRules(rules);
        preferences.SetSingleplayerShort(isShort);
        preferences.SetSingleplayerLeftBot(BotType::easy);
        preferences.SetSingleplayerTopBot(BotType::easy);
        preferences.SetSingleplayerRightBot(BotType::easy);
        preferences.SetSingleplayerGameOptions(options);
        SitDown(player);
    }
};

TEST_F(TableJourney, AFullGameIsPlayedByTapsAndDrags) {
    Driver& player = NewGuest();
    StartLocalGame(player, GameRules::Classic, false);
    EXPECT_FALSE(Managers::Preferences().SingleplayerEnabled()) << "the choice is for one game";
    player.Wait(7.6);
    player.Picture("table-draw");
    player.Until("Bid0", 60);
    player.Wait(0.6);
    player.Picture("table-bid");

    Autoplay(player).PlayGame();
    EXPECT_FALSE(Managers::Preferences().SingleplayerHasSave());
    // The pool still holds 50 objects when the game is over, so the tricks and drags have neither
    // lost nor added a card.
    EXPECT_EQ(PoolManager::GetPoolParts().front().ferula->GetAllObjects().size(), 50u) << "no card has gone missing";
    player.Until("Podium/ToMenu");
    player.Wait(3);
    player.Picture("table-podium");
    player.Tap("Podium/ToMenu");
    player.UntilScene(scenes::kMainMenu);
}

TEST_F(TableJourney, AShortYardGameSplitsItsDealsAndCanBeLeftAndContinued) {
    Driver& player = NewGuest();
    StartLocalGame(player, GameRules::Yard, true);
    Autoplay hands(player);
    // Automatic play stops as soon as the condition holds, so the choice of trumps is still open
    // for the picture and the hand has three cards.
    hands.PlayUntil([&] { return player.Sees("NoTrumps"); });
    player.Wait(0.5);
    player.Picture("table-trump");
    EXPECT_EQ(Game().Players.front()->Hand->CardsCount(), 3);

    // All three must hold at once: a last trick to peek at, more than one card on the table and a
    // card that can be played.
    hands.PlayUntil([&] {
        return !Game().LastTrickHelper->GetCards().empty() && Game().CardsOnTable->CardsCount() > 1 &&
               hands.PlayableCard();
    });
    player.Wait(2.5);
    player.Picture("table-play");
    player.Tap("ScoreSheet");
    player.Wait(1);
    player.Picture("table-sheet");
    player.Tap("ScoreList/Close");
    player.Hold("PeekLastTrick");
    player.Wait(0.5);
    player.Picture("table-peek");
    player.Release();
    player.Wait(0.5);

    // Both numbers are taken before leaving and compared after "continue", so the saved game has
    // to bring back the hand and the total of cards in use.
    const int held = Game().Players.front()->Hand->CardsCount();
    const int inUse = CardsInUse();
    player.Tap("Menu");
    player.Wait(0.5);
    player.Picture("table-menu");
    for (const char* panel : {"Settings", "Store"}) {
        player.Tap(fmt::format("GameMenu/Buttons/{}", panel));
        player.Wait(1);
        player.Picture(fmt::format("table-menu-{}", panel));
        player.Tap(fmt::format("{}Panel/Back", panel));
        player.Wait(0.5);
    }
    player.Tap("GameMenu/Exit");
    player.UntilScene(scenes::kMainMenu);

    StartLocalGame(player, GameRules::Yard, true, "continue");
    player.Wait(1);
    EXPECT_EQ(Game().Players.front()->Hand->CardsCount(), held);
    EXPECT_EQ(CardsInUse(), inUse);
    hands.PlayGame();
}

TEST_F(TableJourney, TheTableCanBeLeftInTheMiddleOfAnyAnimation) {
    Driver& player = NewGuest();
    // The draw, its end, the deal and the turn of the trump card.
    for (const double seconds : {0.0, 6.4, 9.0, 14.0, 20.0}) {
        // Each round opens a new table in the same application, so whatever an interrupted
        // animation left behind would meet the next one. With 0.0 the table is left right after
        // the short wait in SitDown.
        StartLocalGame(player, GameRules::Classic, true);
        player.Wait(seconds);
        // Leaves directly instead of through the menu, so the wait alone decides which animation
        // is cut off.
        Game().ExitToMainMenu();
        player.UntilScene(scenes::kMainMenu);
        EXPECT_EQ(TavikGame::Instance(), nullptr);
    }
}

TEST_F(TableJourney, AnUnknownSkinAndABrokenSaveDoNoHarm) {
    Driver& player = NewGuest();
    player.Use();
    Managers::Preferences().SetCurrentDeck("deck_retired");
    Managers::Preferences().SetCurrentTable("table_retired");
    StartLocalGame(player, GameRules::Classic, true);
    player.Until("Bid0", 60);
    EXPECT_FALSE(Log.Contains("sprite not found"));

    // A lone brace is JSON that breaks off. Continuing from it has to end in the main menu.
    Managers::Preferences().SetSingleplayerSave("{");
    StartLocalGame(player, GameRules::Classic, true, "continue");
    player.UntilScene(scenes::kMainMenu);
}

TEST_F(TableJourney, TheTutorialIsPlayedToItsEnd) {
    Driver& player = NewGuest();
    player.Use();
    Managers::Preferences().SetSingleplayerEnabled(true);
    Managers::Preferences().SetSingleplayerTutorialEnabled(true);
    SitDown(player);
    EXPECT_EQ(Game().GameId(), "tutorial");
    player.Until("Tutorial/Next");
    player.Picture("tutorial-step");

    Autoplay hands(player);
    hands.PlayUntil([&] { return player.Sees("Bid0"); });
    player.Wait(0.6);
    player.Picture("tutorial-bid");
    // The finger has to stand level with Bid1, to within 1 across.
    EXPECT_NEAR(player.Find("TutorialFinger").Position().x, player.Find("Bid1").Position().x, 1);
    hands.PlayUntil([&] { return player.Sees("PutUnder"); });
    player.Wait(0.6);
    player.Picture("tutorial-tavik");
    hands.PlayGame();
    player.Picture("tutorial-last-step");
    player.Tap("Tutorial/Finish");
    player.UntilScene(scenes::kMainMenu);
    EXPECT_TRUE(Managers::Preferences().DontShowTutorialMessage());
}

}  // namespace
}  // namespace tavik
