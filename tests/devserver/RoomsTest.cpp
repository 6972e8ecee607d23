/*
 * Checks custom rooms from creation to the end of their game: who may open or enter one, when the
 * bet is taken and returned, and what starts play. The fixture creates a room over HTTP, and its
 * owner then joins the room's topic over the socket like a guest. Most checks compare refusal
 * codes or the chips on the server's accounts, where a new player begins with 1000.
 */
#include "base/Algorithms.h"
#include "devserver/ScriptedClient.h"

namespace tavik {
namespace {

class Rooms : public ServerTest {
protected:
    ScriptedClient::Reply Create(ScriptedClient& client, int bet = 200) {
        return client.Post("/api/custom_game/create", {{"roomname", "Ours"},
                                                       {"gametype", "1"},
                                                       {"short", "1"},
                                                       {"chips_bet", std::to_string(bet)},
                                                       {"passcode", "4321"}});
    }

    /// Gives the topic.
    std::string Open(ScriptedClient& owner) {
        // Without a paid group the server refuses to create a room, with code 4.
        AccountOf(owner).PaidGroup = 1;
        const std::string topic = "custom_room:" + JoinGameResult(Create(owner).Node).RoomId;
        // The owner gets in without giving the passcode.
        EXPECT_TRUE(owner.Join(topic).Success);
        return topic;
    }

    RoomListDTO List(ScriptedClient& client) { return RoomListDTO(client.Post("/api/custom_game/list_all_2").Node); }
};

TEST_F(Rooms, AreRefusedWithTheCodesThatTheClientKnows) {
    ScriptedClient &owner = NewPlayer(), &guest = NewPlayer();
    EXPECT_EQ(Create(owner).Refusal().second, 4);
    const std::string topic = Open(owner);
    // The first bet of 200 has left the owner 800 chips, so 801 is just one too many.
    EXPECT_EQ(Create(owner, 801).Refusal().second, 3);
    // A negative bet fails as malformed input, by HTTP status and not by a game code.
    EXPECT_EQ(Create(owner, -5).Status, 422);
    // A second room is still allowed; the third is refused with code 5.
    EXPECT_EQ(Create(owner).Status, 200);
    EXPECT_EQ(Create(owner).Refusal().second, 5);

    EXPECT_EQ(guest.Join(topic, "0000").Code, 1);
    EXPECT_FALSE(guest.Join("custom_room:1", "4321").Success);
    AccountOf(guest).Chips = 99;
    EXPECT_EQ(guest.Join(topic, "4321").Code, 6);
    EXPECT_EQ(guest.Post("/api/rating_game/join").Refusal().second, 3);
    // The guest still has only 99 chips, yet the code changes from 3 to 10, so maintenance takes
    // precedence over the lack of chips.
    Server.State().Options.Maintenance = true;
    EXPECT_EQ(guest.Post("/api/rating_game/join").Refusal().second, 10);
    EXPECT_FALSE(Contains(guest.Post("/api/custom_game/list_all_2").Body, "4321"));
}

TEST_F(Rooms, GiveTheBetBackHoweverTheyAreLeft) {
    ScriptedClient &owner = NewPlayer(), &guest = NewPlayer();
    const std::string topic = Open(owner);
    guest.Join(topic, "4321");
    // The bet is taken on joining: 1000 - 200 = 800.
    EXPECT_EQ(AccountOf(guest).Chips, 800);
    guest.Send("kick", Json::Object({{"subject_id", owner.Session.UserId}}));
    guest.Send("close_room");
    EXPECT_EQ(List(owner).MemberRooms.at(0).Players.size(), 2u) << "only the owner may";

    owner.Send("kick", Json::Object({{"subject_id", guest.Session.UserId}}));
    guest.CatchUp();
    EXPECT_EQ(guest.Last("player_kick")->ActionPlayer, 2);
    EXPECT_EQ(AccountOf(guest).Chips, 1000);

    // A kick does not bar the guest from coming back with the passcode.
    guest.Join(topic, "4321");
    owner.Send("close_room");
    guest.CatchUp();
    EXPECT_TRUE(guest.Last("stop_game"));
    EXPECT_TRUE(List(guest).MemberRooms.empty());

    JoinRatingGame(guest);
    Run(4);
    guest.Send("leave");
    // The owner takes a place over HTTP but never joins its topic. After 30 seconds no chips may
    // be held for it.
    owner.Post("/api/rating_game/join");
    Run(30);
    for (const ScriptedClient& client : Clients) EXPECT_EQ(AccountOf(client).Chips, 1000);
}

TEST_F(Rooms, StartOnceEveryoneHasConfirmedAndPayChipsOnly) {
    ScriptedClient &owner = NewPlayer(), &guest = NewPlayer();
    guest.Join(Open(owner), "4321");
    owner.Send("confirm");
    // One confirmation is not enough: after 30 seconds both must still be waiting in the room.
    Run(30);
    EXPECT_EQ(guest.Commands.back().Players.size(), 2u);
    EXPECT_TRUE(guest.Commands.back().Confirm.at(owner.Session.UserId));

    guest.Send("confirm");
    ASSERT_TRUE(RunUntil(guest, "deal"));
    EXPECT_TRUE(guest.Last("deal")->Trump) << "Classic turns up a card";
    EXPECT_EQ(List(guest).MemberGames.at(0).Server, "gameplay");
    ASSERT_TRUE(RunUntil(guest, "update_game_done"));
    const GameCommandDTO& done = guest.Commands.back();
    EXPECT_EQ(done.RoomType, RoomType::room_game);
    EXPECT_EQ(AccountOf(guest).Chips, 1000 + done.Total.at(guest.Seat).Chips);
    // The rating stays at 50, where it began, whatever the result.
    EXPECT_EQ(AccountOf(guest).Ladder.Rating, 50);
}

TEST_F(Rooms, OfMadeUpPlayersAreAlwaysOnTheList) {
    ScriptedClient& client = NewPlayer();
    const RoomListDTO list = List(client);
    ASSERT_EQ(list.Rooms.size(), 4u);
    EXPECT_EQ(Filtered(list.Rooms, &RoomInfo::Passcode).size(), 1u);
    // Joins without a passcode, so the first room listed must not be the one that has it.
    ASSERT_TRUE(client.Join("custom_room:" + list.Rooms[0].RoomId).Success);
    client.Send("confirm");
    ASSERT_TRUE(RunUntil(client, "game_start"));
    // The room that was joined has gone into play, so another must have taken its place on the
    // list.
    EXPECT_EQ(List(client).Rooms.size(), 4u);
}

}  // namespace
}  // namespace tavik
