/*
 * Plays the server on the game's channel and checks, frame by frame, what the table sends back. A
 * table first joins, then asks for a snapshot, and follows the game's commands only once that has
 * come; most tests start behind this point through SitDown. The frames are compared as text, the
 * event name followed by its payload, and TakeSent empties the list, so an expected list covers
 * what was sent since the previous call.
 */
#include "records/Catalogue.h"
#include "table/controller/OnlineTable.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kJoin = R"(phx_join {"message":"hello"})";
constexpr const char* kUpdateGame = R"(gameplay:update_game {"message":"hello"})";
constexpr const char* kJoined = R"({"response": {"type": "join_result", "join_result": {"success": true}}})";
constexpr const char* kPlayerLeft = R"({"type": "player_left", "player": 1})";

class GameChannel : public testing::Test, public OnlineTable {
protected:
    // Delivers a sound snapshot and then drops the frames sent so far, the join among them, so
    // that the next TakeSent shows only what the test itself has caused.
    void SitDown() {
        Game().UpdateGame(_dealer.Engine.GetUpdateGame());
        TakeSent();
    }

    // Seat 1 is the player's own, so commands about player 1 concern the player at this table.
    Dealer _dealer{1, GameRules::Classic, true};
};

TEST_F(GameChannel, JoinsAndDropsChangesUntilTheSnapshotHasCome) {
    Receive(kJoined);
    EXPECT_THAT(TakeSent(), ElementsAre(kJoin, kUpdateGame));
    // No snapshot has come yet, so the command is dropped although it names the player's own seat.
    Command(kPlayerLeft);
    EXPECT_FALSE(Game().IsUserMissed());

    SitDown();
    // The same command on another topic belongs to a different channel and must not touch this
    // game.
    Command(kPlayerLeft, "gameplay:other");
    EXPECT_FALSE(Game().IsUserMissed());
    Command(kPlayerLeft);
    // The tap sends a request and leaves the state alone; player_recover from the server is what
    // clears it.
    Screen.Tap("Recover");
    EXPECT_THAT(TakeSent(), ElementsAre(R"(gameplay:recover_control {"message":"hello"})"));
    EXPECT_TRUE(Game().IsUserMissed()) << "until the server agrees";

    Command(R"({"type": "player_recover", "player": 1})");
    Screen.UntilGone("Recover", 1);
    EXPECT_FALSE(Game().IsUserMissed());
}

TEST_F(GameChannel, AsksForASnapshotWheneverTheTableMayBeWrong) {
    const auto error = [this](int code) {
        // Doubled braces come out of fmt as single ones, and the lone pair takes the code.
        Receive(fmt::format(R"({{"response": {{"type": "error", "error": {{"code": {}}}}}}})", code));
    };
    const std::function<void()> doubts[] = {
        [&] { error(1); },
        [&] { Command(R"({"type": "validation_error"})"); },
        [&] { Command(R"({"type": "wait_for", "gamestate": 3})"); },
        [&] { App().SetPaused(true), App().SetPaused(false); },
    };
    for (const auto& doubt : doubts) {
        // Sitting down anew in each pass settles the previous doubt and empties the list, so the
        // one request found belongs to this doubt.
        SitDown();
        doubt();
        EXPECT_THAT(TakeSent(), ElementsAre(kUpdateGame));
    }

    SitDown();
    // Unlike code 1 above, codes 5 and 6 cast no doubt on the table, so no snapshot is requested.
    error(5);
    error(6);
    Command(R"({"type": "wait_for", "gamestate": 5})");
    EXPECT_THAT(TakeSent(), IsEmpty());
    Screen.Until("NoChips", 1);
}

TEST_F(GameChannel, CoversTheTableWhileTheConnectionIsLostAndJoinsAgain) {
    SitDown();
    // This brings up the Recover button, which the notice of the lost connection then has to hide.
    Command(kPlayerLeft);
    WebSockets->Cut();
    Screen.Wait(1);
    EXPECT_TRUE(Screen.Reads("Connection lost"));
    EXPECT_FALSE(Screen.Sees("Recover"));

    WebSockets->Accept();
    Screen.Wait(1);
    EXPECT_FALSE(Screen.Reads("Connection lost"));
    // Just the join is sent: the request for a snapshot waits for the server to confirm it, as in
    // the first test.
    EXPECT_THAT(TakeSent(), ElementsAre(kJoin));
}

TEST_F(GameChannel, LeavesWhenTheJoinIsRefused) {
    TakeSent();
    Receive(R"({"response": {"type": "join_result", "join_result": {"success": false}}})");
    // A confirmation that arrives after the refusal must not revive the table, or a request for a
    // snapshot would follow the leave frame.
    Receive(kJoined);
    EXPECT_THAT(TakeSent(), ElementsAre(R"(gameplay:leave {"message":"bye"})"));
    Screen.Until("the table to close", [] { return !TavikGame::Instance(); });
}

TEST_F(GameChannel, AsksOnceForTheFinalRecordOfAFinishedGame) {
    GameCommandDTO snapshot = _dealer.Engine.GetUpdateGame();
    snapshot.GameState = GameState::GameDone;
    Game().UpdateGame(snapshot);
    Screen.Wait(0.5);
    Game().UpdateGame(snapshot);
    // Drops what was sent during the first half second. The request for the record has to come
    // later than that, and once, although two finished snapshots arrived.
    TakeSent();
    Screen.Wait(3);
    EXPECT_THAT(TakeSent(), ElementsAre(R"(gameplay:update_game_done {"message":"hello"})"));
}

TEST_F(GameChannel, WritesEveryValueAsAString) {
    SitDown();
    ProductDescription rose;
    rose.Codename = "rose";
    Game().SendOrder(0);
    // An ordinary card sends its id alone, while a Tavik card adds option and suit even when
    // neither was chosen, as the next call shows.
    Game().SendHit({.Id = "7", .Suit = CardSuit::suit_H});
    Game().SendHit({.Id = "8", .Suit = CardSuit::suit_T});
    Game().SendHit(
        {.Id = "9", .Suit = CardSuit::suit_T, .Option = TavikOption::TakeMax, .OptionSuit = CardSuit::suit_H});
    Game().SendChatMessage(rose, 0);
    // The gift names its receiver by user id, so seat 2 becomes "Bob", whereas the chat message
    // above sends the seat number. Flags are written as "1" and "0".
    Game().SendVirtualGift(rose, 2, 3, true, false);
    Game().UpdateIsChatAllowed(false);
    EXPECT_THAT(
        TakeSent(),
        ElementsAre(
            R"(gameplay:order {"order":"0"})", R"(gameplay:set_trick {"trick":"7"})",
            R"(gameplay:set_trick {"trick":"8","option":"0","option_suit":"suit_I"})",
            R"(gameplay:set_trick {"trick":"9","option":"2","option_suit":"suit_H"})",
            R"(gameplay:chat_message {"receiver":"0","product":"rose"})",
            R"(gameplay:send_gift {"receiver_id":"Bob","product_id":"rose","count":"3","private":"1","anon":"0"})",
            R"(gameplay:update_is_game_chat_allowed {"value":"0"})"));
}

TEST_F(GameChannel, TakesChangedPermissionsEvenWhileASnapshotIsPending) {
    // The user's id has to equal the id in the command below, which is how the entry is known to
    // be the player's own.
    Managers::Preferences().SetUserRating(UserRating(Json::Object({{"id", "Ann"}})));
    // SitDown is left out on purpose: the join is confirmed, but the snapshot is still awaited.
    Receive(kJoined);
    Command(R"({"type": "players_settings_changed", "players": [{"id": "Ann", "position": 1, "league": "gold",
                "chat_settings": {"is_game_phrases_allowed": false, "is_virtual_gifts_allowed": true}}]})");
    EXPECT_FALSE(Managers::Preferences().UserRating().IsGameChatAllowed());
    EXPECT_TRUE(Managers::Preferences().UserRating().IsVirtualGiftsAllowed());
}

}  // namespace
}  // namespace tavik
