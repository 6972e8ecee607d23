/*
 * Starts at a table whose game is already over and checks how the final record leads to the podium
 * and back to the menu. The constructor shows the finished snapshot, and Finish then delivers the
 * record and waits for the podium. Tests change _snapshot or _record before they send them.
 */
#include "table/controller/OnlineTable.h"

namespace tavik {
namespace {

class EndOfGame : public testing::Test, public OnlineTable {
protected:
    EndOfGame() {
        _snapshot.GameState = GameState::GameDone;
        Game().UpdateGame(_snapshot);
        _record.RoomType = RoomType::rating_game;
        _record.Players = _snapshot.Players;
    }

    // Five seconds leave time for whatever comes before the podium.
    void Finish() {
        Game().UpdateGameDone(_record);
        Screen.Wait(5);
    }

    // Seat 3 is the player's own, so the player is Cy.
    GameCommandDTO _snapshot = Dealer(3, GameRules::Classic, true).Engine.GetUpdateGame();
    /// It has neither places nor profiles, and does not say whose it is.
    GameCommandDTO _record;
};

TEST_F(EndOfGame, ARecordThatLacksThePlayerStillLeadsBackToTheMenu) {
    Finish();
    Screen.Picture("podium-broken-record");
    EXPECT_TRUE(Log.Contains("no place for the player"));
    EXPECT_EQ(Screen.Text("Podium/Place4"), "Cy")
        << "the player, without a place, stands last, and no rating is made up";
    EXPECT_FALSE(Screen.Sees("Podium/Progress"));
    Screen.Tap("Podium/ToMenu");
    Screen.Until("the table to close", [] { return !TavikGame::Instance(); });
}

TEST_F(EndOfGame, ARoomGameSkipsTheInterstitialAndOnlyItsFirstRecordCounts) {
    _snapshot.RoomType = _record.RoomType = RoomType::room_game;
    Game().UpdateGame(_snapshot);
    // Maps seats to places: seat 3 is first here, so Cy wins. The second record puts Ann first,
    // and Cy on the podium proves that it was ignored.
    _record.Result = {{1, 2}, {2, 3}, {3, 1}, {4, 4}};
    Game().UpdateGameDone(_record);
    Screen.Wait(1);
    EXPECT_FALSE(Screen.Sees("Interstitial") || Screen.Sees("Podium/Content"));

    _record.Result = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    Finish();
    EXPECT_EQ(Screen.Text("Podium/Place1/Name"), "Cy");
}

TEST_F(EndOfGame, AReconnectionLeavesThePodiumAndItsSheetAsTheyWere) {
    Finish();
    Screen.Tap("SwitchScore");
    Screen.Wait(1);
    const Vec3 sheet = Screen.Find("ScoreList/Panel").Position();

    WebSockets->Cut();
    Screen.Wait(1);
    WebSockets->Accept();
    // Entry 2 is seat 3, the player's own. With a bot in control the table would offer Recover,
    // but not over the podium.
    _snapshot.Players[2].ControlledByBot = true;
    Game().UpdateGame(_snapshot);
    Screen.Wait(1);
    EXPECT_FALSE(Screen.Sees("Recover"));
    EXPECT_EQ(Screen.Find("ScoreList/Panel").Position().y, sheet.y);
}

}  // namespace
}  // namespace tavik
