/*
 * Tests how the waiting rooms follow their channels: joining, leaving, joining again after a
 * reconnect, filling the seats and handing over to the game. Join prepares the HTTP answer that
 * names a server and a room, Command then plays the server's messages, and TakeSent tells what the
 * client sent. TakeSent also empties the list, so it is called on its own to drop frames that a
 * later check should not see.
 */
#include "core/scenes/TScenesManager.h"
#include "lobby/MenuFixture.h"
#include "lobby/channels/AutoRoomChannel.h"
#include "lobby/channels/CustomRoomChannel.h"
#include "lobby/selection/RatingGameStart.h"
#include "lobby/waiting/WaitingItem.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RatingRoomTest : public MenuFixture {
protected:
    // The answer has to be set before the request is started. The half second then lets the reply
    // arrive and the room open.
    void Join(std::string_view server, std::string_view id) {
        Server->Answer("/api/rating_game/join", fmt::format(R"({{"server": "{}", "id": "{}"}})", server, id));
        Menu.Canvas.GetInChildren<RatingGameStart>()->PrepareRatingGame(true);
        Run(0.5);
    }
};

TEST_F(RatingRoomTest, AChannelJoinsItsRoomAgainOnANewConnection) {
    AutoRoomChannel::Instance()->Join("a");
    AutoRoomChannel::Instance()->Join("b");
    // Joining b sends the leave for a first, so the client is not in both rooms at once.
    EXPECT_THAT(TakeSent(), ElementsAre("auto_room:a phx_join", "auto_room:a auto_room:leave", "auto_room:b phx_join"));
    App().SetPaused(true);
    App().SetPaused(false);
    EXPECT_THAT(TakeSent(), IsEmpty()) << "the waiting room is not shown, so it does not ask for the room";

    CustomRoomChannel& custom = *CustomRoomChannel::Instance();
    custom.Join("c", "4711");
    // Room c is already held, so this join changes nothing: after the reconnect below it is c that
    // is joined again, with its passcode.
    custom.Join("d", std::nullopt);
    custom.CloseRoom();
    TakeSent();
    // Accepting once more stands for a new connection. The custom room joins last, which is why
    // the last frame is the one with the passcode.
    WebSockets->Accept();
    EXPECT_THAT(WebSockets->Sent.back(), testing::HasSubstr("4711"));
    EXPECT_THAT(TakeSent(),
                ElementsAre("auto_room:b auto_room:leave", "auto_room:b phx_join", "custom_room:c phx_join"));
    EXPECT_FALSE(Log.Contains("4711"));

    // Rooms that were left must not be joined again by the next connection.
    AutoRoomChannel::Instance()->Leave();
    custom.Terminame();
    TakeSent();
    WebSockets->Accept();
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(RatingRoomTest, SeatsShowTheRoomsPlayersLastFirst) {
    Join("auto_room", "r");
    Command("auto_room:r", R"({"type": "player_joined", "players": [{"username": "Ann"}, {"username": "Bob"}]})");
    // Carries the topic of another room and would empty the seats if it were applied.
    Command("auto_room:other", R"({"type": "player_left", "players": []})");
    EXPECT_EQ(View.Text("Seat 1/Name"), "Bob");
    EXPECT_EQ(View.Text("Seat 2/Name"), "Ann");
    EXPECT_TRUE(View.Sees("Seat 3/Empty"));

    TakeSent();
    // The room is on screen now, so the resume asks for its state, unlike in the test above.
    App().SetPaused(true);
    App().SetPaused(false);
    Command("auto_room:r", R"({"type": "stop_room"})");
    Run(0.5);
    EXPECT_THAT(TakeSent(), ElementsAre("auto_room:r auto_room:update_room", "auto_room:r auto_room:leave"));
    EXPECT_FALSE(View.Sees("RatingRoom"));
}

TEST_F(RatingRoomTest, TheHandOverRunsOnceAndNothingCallsItOff) {
    int loads = 0;
    App().SceneLoaded.Subscribe(App(), [&] { ++loads; });
    Join("auto_room", "r");
    Command("auto_room:r", R"({"type": "game_start", "gamestate": 1, "created_game_id": "g"})");
    // Comes after the start and must not call it off: the scene still loads once, between 1.75 and
    // 5 s from here.
    Command("auto_room:r", R"({"type": "stop_room"})");
    Run(1.75);
    EXPECT_EQ(loads, 0);
    Run(3.25);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Managers::Preferences().GameId(), "g");
    EXPECT_TRUE(View.Sees("RatingRoom"));
    Run(0.2);
    EXPECT_FALSE(View.Sees("RatingRoom"));
}

TEST_F(RatingRoomTest, ARunningGameIsEnteredWithoutARoom) {
    for (const char* server : {"auto_room", "gameplay"}) {
        // An empty id names neither a room nor a game, whichever server the answer gives.
        Join(server, "");
        Run(1.5);
        EXPECT_FALSE(View.Sees("RatingRoom")) << "an answer that names no room leads nowhere";
    }
    EXPECT_NE(App().SceneName(), scenes::kGamePlay);
    Join("gameplay", "g");
    EXPECT_THAT(TakeSent(), IsEmpty());
    Run(1.5);
    EXPECT_EQ(App().SceneName(), scenes::kGamePlay);
    EXPECT_EQ(Managers::Preferences().GameId(), "g");
}

TEST(WaitingItem, RoundsTheShareOfWinsHalfToEven) {
    // 1 win of 8 is 12.5%, which goes down to the even 12, and 3 of 8 is 37.5%, which goes up to
    // the even 38. No games at all read 0%, so the division by zero has to be avoided.
    EXPECT_EQ(WaitingItem::WinsText(1, 7, 0, 0), "12%");
    EXPECT_EQ(WaitingItem::WinsText(3, 0, 1, 4), "38%");
    EXPECT_EQ(WaitingItem::WinsText(0, 0, 0, 0), "0%");
}

}  // namespace
}  // namespace tavik
