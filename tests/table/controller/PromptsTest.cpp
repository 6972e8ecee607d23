/*
 * Drives the table through its buttons, panels and keys and checks what the player is told, what
 * is sent and what closes. Turns and snapshots come from the dealer's engine, and some are altered
 * first to force a rare case, such as a forbidden bid or a hand with a single card. Waits between
 * the steps let panels finish their animations, except where a test acts in the middle of one.
 */
#include "drive/Autoplay.h"
#include "engine/widgets/Button.h"
#include "table/controller/OnlineTable.h"
#include "table/hud/GameMenuAnimations.h"
#include "table/panels/OrderPanel.h"
#include "table/seat/PlayerHand.h"
#include "table/seat/PlayerView.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Prompts : public testing::Test, public OnlineTable {
protected:
    /// Seat 3 leads the first deal.
    Dealer _dealer{3, GameRules::Classic, true};
};

TEST_F(Prompts, TheForbiddenBidIsNamedAndCannotBeMade) {
    _dealer.Engine.GetDistribution();
    Game().UpdateGame(_dealer.Engine.GetUpdateGame());
    GameCommandDTO turn = _dealer.Engine.GetWaitForOrder();
    turn.GamePhase = 3;
    // Bid 0 is left out, and the table must work out that it is the forbidden one and name it,
    // written as "-".
    turn.OrdersAvailable = {1, 2, 3};
    Game().WaitFor(turn);
    Screen.Wait(0.5);
    TakeSent();

    EXPECT_THAT(StatusLines(), ElementsAre("Cy, your bid: anything but “-”"));
    for (const char* refused : {"Bid0", "Bid4"}) {
        // Pressing at the buttons' own positions reaches them even when they are disabled. Bid 0
        // is forbidden, and bid 4 is not on offer in this turn.
        const Vec2 middle = Screen.Find(refused).Position().XY();
        Screen.DragBetween(middle, middle);
    }
    EXPECT_THAT(TakeSent(), IsEmpty());
    Screen.Tap("Bid3");
    EXPECT_THAT(TakeSent(), ElementsAre(R"(gameplay:order {"order":"3"})"));
    EXPECT_FALSE(Screen.Sees("Bid3"));
}

TEST_F(Prompts, ATavikCardCanBeTakenBackAndLedWithASuit) {
    _dealer.SkipToPlay();
    GameCommandDTO snapshot = _dealer.Engine.GetUpdateGame();
    // Status 3 places the card in the hand of seat 3, the player's own.
    const CardValue tavik{.Id = "sun", .Rank = CardRank::rank_15, .Suit = CardSuit::suit_T, .Color = 1, .Status = 3};
    // The sole card in the hand is also the sole playable one, so Autoplay has no other move.
    snapshot.Hands = snapshot.TricksAvailable = {tavik};
    Game().UpdateGame(snapshot);
    TakeSent();

    Autoplay player(Screen);
    ASSERT_TRUE(player.Move());
    Screen.Tap("TakeBack");
    Screen.Wait(1);
    // A led Tavik card waits for the choice of its option, so up to here it can be taken back
    // without the server knowing.
    EXPECT_THAT(TakeSent(), IsEmpty());

    ASSERT_TRUE(player.Move());
    Screen.Wait(0.3);
    Screen.Picture("table-lead-tavik");
    Screen.Tap("Take-suit_C");
    EXPECT_THAT(TakeSent(), ElementsAre(R"(gameplay:set_trick {"trick":"sun","option":"3","option_suit":"suit_C"})"));
    EXPECT_TRUE(Game().IsTavikOptionSuitOrderedForMainPlayer());
    // The card leaves the hand on the choice itself, with no answer from the server.
    EXPECT_EQ(Game().GetPlayer(3).Hand->CardsCount(), 0);
}

TEST_F(Prompts, ResultsTellHowEachBidWentAndTheLinesExpire) {
    _dealer.SkipToPlay();
    Game().UpdateGame(_dealer.Engine.GetUpdateGame());
    GameCommandDTO results;
    results.Orders = {{1, 3}, {2, 2}, {3, 0}, {4, 4}};
    // Seats 2 and 3 are missing and count as having taken nothing: Bob falls short of his bid of
    // 2, while Cy's 0 is a pass that succeeded. Ann took 5 on a bid of 3, hence 2 too many.
    results.Takens = {{1, 5}, {4, 4}};
    results.WonList = {1};
    results.ScoreList = {ScoreLine(GameRules::Classic, results.Orders, results.Takens, {}, 9)};
    Game().Results(results);
    EXPECT_THAT(StatusLines(),
                ElementsAre("Ann takes 2 too many: 50 points", "Bob takes no trick at all",
                            "Cy passes and takes nothing: 50 points", "Di makes a bid of 4 tricks: 250 points"));
    Screen.Wait(3.3);
    std::vector<float> heights;
    for (const auto& line : Game().StatusBar->Messages) heights.push_back(line->Owner().AnchoredPosition().y);
    // The oldest line stands highest, 21 units above the next: with three lines below it, the
    // first is at 63.
    EXPECT_THAT(heights, ElementsAre(63, 42, 21, 0));
    // All lines are still there after 3.3 seconds and gone after 3.7, so they expire together.
    Screen.Wait(0.4);
    EXPECT_THAT(StatusLines(), IsEmpty());
}

TEST_F(Prompts, TheMenuClosesOneLevelAtATimeAndNotInMidAnimation) {
    auto& menu = *App().Root().GetInChildren<GameMenuAnimations>();
    Screen.Tap("Menu");
    // Pressed while the menu is still opening, so the key must be ignored.
    Screen.Key("Escape");
    EXPECT_TRUE(menu.IsOpen());

    Screen.Wait(0.5);
    Screen.Tap("GameMenu/Settings");
    Screen.Wait(0.5);
    // The first level to close is the settings panel; the menu behind it stays.
    Screen.Key("Escape");
    Screen.UntilGone("SettingsPanel", 1);
    EXPECT_TRUE(menu.IsOpen());

    Screen.Tap("GameMenu/Store");
    // The snapshot has to come first, since the table drops commands until it has one.
    Game().UpdateGame(_dealer.Engine.GetUpdateGame());
    Command(R"({"type": "player_left", "player": 3})");
    Screen.Wait(0.5);
    // Losing control of the seat closes the menu and the store on top of it in one go.
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_FALSE(Screen.Sees("StorePanel") || Screen.Sees("StoreBackground") || Screen.Sees("Resume"));
}

TEST_F(Prompts, SettingsThatOpenedByThemselvesCloseToAUsableMenu) {
    auto& menu = *App().Root().GetInChildren<GameMenuAnimations>();
    menu.Hide();
    Screen.Wait(0.5);
    // Opens the settings without going through the menu's own buttons, so closing them has to
    // leave a menu that still responds.
    menu.ShowSettingsImmediately();
    Screen.Wait(0.5);
    Screen.Key("Escape");
    Screen.Wait(0.5);
    Screen.Tap("GameMenu/Resume");
    EXPECT_FALSE(menu.IsOpen());
}

}  // namespace
}  // namespace tavik
