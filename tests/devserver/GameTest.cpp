/*
 * Plays whole games against a development server with scripted clients and checks what the players
 * are told as well as what the server books on their accounts. Server time moves only when a test
 * calls Run or RunUntil, so move timers and bot takeovers happen at chosen moments. Two helpers of
 * the fixture shorten the way: one stops at an open turn of the client, the other ends a fresh
 * game at once in a given place. Results are read from the client's log of commands and compared
 * with the live account or with the HTTP replies.
 */
#include "base/Algorithms.h"
#include "devserver/ScriptedClient.h"
#include "devserver/accounts/Shop.h"
#include "devserver/transport/LoopbackFront.h"
#include "rules/GameHelper.h"

namespace tavik {
namespace {

class OnlineGame : public ServerTest {
protected:
    /// Up to the player's next turn in that state, which is left open.
    GameCommandDTO RunToOwnTurn(ScriptedClient& client, GameState state) {
        // With Plays on, the client would answer its own turn inside CatchUp, and the turn would
        // be gone before the test could use it. It stays off after the return.
        client.Plays = false;
        // RunUntil waits for a wait_for newer than the last one, so a turn that was already
        // announced before the call is not found here.
        while (RunUntil(client, "wait_for")) {
            const GameCommandDTO& turn = *client.Last("wait_for");
            if (turn.WaitFor != client.Seat) continue;
            if (turn.GameState == state) return turn;
            // A turn in another state is passed with the first bid on offer; this is how a caller
            // that wants Hit gets through the bidding.
            client.Send("order", Json::Object({{"order", turn.OrdersAvailable.at(0)}}));
        }
        throw std::runtime_error("the turn never came");
    }

    // Joins a new rating game and has the server end it with a score list made for this seat and
    // place. Seat is known only once update_game has arrived, hence the wait. Send also waits for
    // the update_game_done that Follow asks for after game_done, so the last command is read only
    // after that exchange.
    GameCommandDTO FinishInPlace(ScriptedClient& client, int place) {
        JoinRatingGame(client);
        RunUntil(client, "update_game");
        client.Send("finish_game",
                    Json::Object({{"game_results", GameHelper::GetPrecalculatedScoreList(client.Seat, place, true)}}));
        return client.Commands.back();
    }
};

TEST_F(OnlineGame, IsPlayedOverRealSocketsFromSignUpToTheFinalRecord) {
    // Port 0 lets the system pick a free port, which is then read back through Port().
    devserver::LoopbackFront front(Server, 0);
    // The client is put into Clients although it has its own transports, because Run lets only the
    // clients in that list catch up.
    ScriptedClient& client = Clients.emplace_back(fmt::format("http://127.0.0.1:{}", front.Port()), MakeHttpTransport(),
                                                  MakeWebSocketTransport(), [&] { front.Poll(); });
    // Before the sign-up the session holds no valid token, so the socket has to be refused.
    EXPECT_EQ(client.Connect(), 401);
    ASSERT_EQ(client.SignUp().Status, 201);
    ASSERT_EQ(client.Connect(), 0);
    JoinRatingGame(client);
    ASSERT_TRUE(RunUntil(client, "update_game_done"));

    const GameCommandDTO& done = *client.Last("update_game_done");
    EXPECT_EQ(done.RoomType, RoomType::rating_game);
    ASSERT_EQ(done.ScoreList.size(), 8u);
    EXPECT_EQ(done.ScoreList.front(),
              std::ranges::find(client.Commands, "results", &GameCommandDTO::CommandType)->ScoreList.at(0));
    // Four distinct places fill the set. A shared place would leave it with fewer entries and fail
    // the comparison.
    std::set<int> places;
    int chips = 0;
    for (const int seat : kSeats) {
        places.insert(done.Result.at(seat));
        chips += done.Total.at(seat).Chips;
    }
    EXPECT_EQ(places, (std::set{1, 2, 3, 4}));
    EXPECT_EQ(chips, 0);
    const UserRating me(client.Get("/api/users/rating").Node);
    // A new account starts with 1000 chips, so any stake must have been settled by now and only
    // the game's own gain or loss remains.
    EXPECT_EQ(me.Chips(), 1000 + done.Total.at(client.Seat).Chips);
    EXPECT_EQ(me.Rating, done.Users.at(client.Seat).Rating + done.Total.at(client.Seat).Rating);
    EXPECT_EQ(me.GamesTotal, 1);
    EXPECT_FALSE(client.Last("player_left")) << "a bot had to step in";
}

TEST_F(OnlineGame, TwoPeopleShareAFullGameAndSeeOnlyTheirOwnCards) {
    // Clients is a deque, so the second NewPlayer leaves the first reference valid. In a vector it
    // could dangle.
    ScriptedClient &first = NewPlayer(), &second = NewPlayer();
    JoinRatingGame(first, false);
    JoinRatingGame(second, false);
    ASSERT_TRUE(RunUntil(first, "update_game_done"));
    EXPECT_EQ(first.Last("update_game_done")->ScoreList.size(), 24u);
    EXPECT_EQ(first.Last("update_game_done")->Result, second.Last("update_game_done")->Result);

    std::set<std::string> ownIds;
    for (const GameCommandDTO& command : first.Commands) {
        if (command.CommandType == "deal") {
            // Split 1 shows three cards to a seat before the trump is chosen; the other splits
            // show the full length of the phase. Hands covers all four seats, so split 1 must hold
            // 4 * 3 = 12 cards.
            const int length = command.Split == 1 ? 3 : GameHelper::LengthDistributionByPhase(command.GamePhase);
            EXPECT_EQ(CountOf(command.Hands), 4 * length);
            EXPECT_EQ(command.Trump.has_value(), command.Split == 0);
        }
        for (const CardValue& card : command.Hands) {
            // Status holds the owner's seat. Cards of others must arrive face down, with rank_I
            // and colour 0, yet still with a numeric id.
            EXPECT_EQ(card.Rank != CardRank::rank_I, card.Status == first.Seat);
            EXPECT_TRUE(card.Status == first.Seat || card.Color == 0);
            EXPECT_TRUE(ParseNumber<int>(card.Id)) << card.Id;
            if (card.Status == first.Seat) ownIds.insert(card.Id);
        }
        // The log is walked in order, so the ids of a deal are collected before the moves that use
        // them are checked.
        for (const CardValue& card : command.TricksAvailable) EXPECT_TRUE(ownIds.contains(card.Id));
    }
    // The full game gives one player 144 cards. The set counts an id once however often it is
    // sent, so an id used again in a later deal would make it smaller.
    EXPECT_EQ(ownIds.size(), 2u * (36 + 36)) << "no id is used in two deals";
}

TEST_F(OnlineGame, RefusesIllegalAndUntimelyMoves) {
    ScriptedClient& client = NewPlayer();
    JoinRatingGame(client);
    // Empties the log first, so a refusal means that validation_error is the one and only command
    // that came back. Whatever is needed from earlier commands must be copied before the call.
    const auto isRefused = [&](std::string_view action, const Json& payload) {
        client.Commands.clear();
        client.Send(action, payload);
        return client.Commands.size() == 1 && client.Last("validation_error");
    };
    ASSERT_TRUE(RunUntil(client, "deal"));
    const CardList hands = client.Last("deal")->Hands;
    // Keeps the client from making moves of its own while the early bid is tried.
    client.Plays = false;
    EXPECT_TRUE(isRefused("order", Json::Object({{"order", 1}})));
    // CatchUp offers set_trump only while Plays is on, and this seat may be the one to choose. The
    // log was just emptied, so there may be no deal to look at yet.
    client.Plays = true;
    while (client.Last("deal") == nullptr || client.Last("deal")->Split != 2) Run(1);

    const GameCommandDTO bidTurn = RunToOwnTurn(client, GameState::Order);
    for (const char* bid : {"10", "-1", "", "x"})
        EXPECT_TRUE(isRefused("order", Json::Object({{"order", bid}}))) << bid;
    EXPECT_TRUE(isRefused("set_trump", Json::Object({{"trump", "suit_H"}})));
    EXPECT_TRUE(isRefused("finish_game", Json::Object({{"game_results", "[]"}})));
    const Json bid = Json::Object({{"order", bidTurn.OrdersAvailable.at(0)}});
    // The same bid is taken once and then refused, because the first one has used up the turn.
    EXPECT_FALSE(isRefused("order", bid));
    EXPECT_TRUE(isRefused("order", bid));

    const GameCommandDTO turn = client.Last("wait_for") && client.Last("wait_for")->WaitFor == client.Seat
                                    ? *client.Last("wait_for")
                                    : RunToOwnTurn(client, GameState::Hit);
    // Refers into the copied hands, which outlive the emptied log. Even a face-down card has an
    // id, so the server must check who owns it.
    const CardValue& foreign = *FindIf(hands, [&](const CardValue& card) { return card.Status != client.Seat; });
    EXPECT_TRUE(isRefused("set_trick", Json::Object({{"trick", foreign.Id}})));
    // The payload below names no option, unlike the one Play sends, so a card for which IsTavik
    // holds is passed over.
    const CardValue& playable = *FindIf(turn.TricksAvailable, [](const CardValue& card) { return !card.IsTavik(); });
    EXPECT_FALSE(isRefused("set_trick", Json::Object({{"trick", playable.Id}})));
}

TEST_F(OnlineGame, ABotTakesOverAfterTheMoveTimeUntilThePlayerIsBack) {
    ScriptedClient& client = NewPlayer();
    JoinRatingGame(client);
    ASSERT_TRUE(RunUntil(client, "deal"));
    while (client.Last("deal")->Split != 2) Run(1);
    RunToOwnTurn(client, GameState::Order);
    const std::string game = client.Last("wait_for")->GameId;

    Network.CutSockets();
    // Without an open socket CatchUp returns at once, so these eight seconds pass with the turn
    // unanswered.
    Run(8);
    EXPECT_EQ(CurrentGamesDTO(client.Get("/api/users/current_games").Node).RatingGameId, game);
    EXPECT_EQ(JoinGameResult(client.Post("/api/rating_game/join").Node).Server, "gameplay");
    client.Connect();
    ASSERT_TRUE(client.Join("gameplay:" + game).Success);
    client.Send("update_game");
    const GameCommandDTO& snapshot = client.Commands.back();
    EXPECT_EQ(snapshot.WaitFor, client.Seat);
    EXPECT_EQ(snapshot.Hands.size(), 36u);
    // In milliseconds: 11 to 12 seconds are left after eight away, so coming back has not
    // restarted the move time.
    EXPECT_NEAR(snapshot.MoveTimeLeft, 11500, 500);

    // Eleven seconds still fall within the time left, so the bot may not have stepped in yet. The
    // next wait carries the clock past the limit.
    Run(11);
    EXPECT_FALSE(client.Last("player_left"));
    ASSERT_TRUE(RunUntil(client, "player_left"));
    EXPECT_EQ(client.Last("player_left")->Player, client.Seat);
    EXPECT_TRUE(client.Last("wait_for")->Orders.contains(client.Seat));
    client.Send("update_game");
    EXPECT_TRUE(client.Commands.back().GetPlayer(client.Seat)->ControlledByBot);
    client.Send("recover_control");
    EXPECT_FALSE(client.Last("player_recover")->GetPlayer(client.Seat)->ControlledByBot);

    EXPECT_EQ(NewPlayer().Join("gameplay:" + game).Success, false);
    client.Send("leave");
    Run(900);
    EXPECT_EQ(AccountOf(client).Staked, 0) << "the bots play it to the end";
}

TEST_F(OnlineGame, RelaysChatAndKeepsASecretGiversName) {
    ScriptedClient &giver = NewPlayer(), &receiver = NewPlayer();
    JoinRatingGame(giver);
    JoinRatingGame(receiver);
    ASSERT_TRUE(RunUntil(giver, "update_game"));
    giver.Send("chat_message", Json::Object({{"receiver", 0}, {"product", "smile_wink"}}));
    // The giver's Send reads only the giver's socket. The receiver sees the message once it
    // catches up itself.
    receiver.CatchUp();
    EXPECT_EQ(receiver.Commands.back().ChatType, 4);
    EXPECT_EQ(receiver.Commands.back().Sender, giver.Seat);

    for (const char* gift : {"gift_gem", "gift_rose"}) {
        giver.Send(
            "send_gift",
            Json::Object({{"receiver_id", receiver.Session.UserId}, {"product_id", gift}, {"count", 2}, {"anon", 1}}));
    }
    receiver.CatchUp();
    EXPECT_EQ(giver.ErrorCodes, std::vector{6});
    EXPECT_EQ(AccountOf(giver).Chips, 1000 - 150 - 20);
    EXPECT_EQ(giver.Commands.back().SenderId, giver.Session.UserId);
    EXPECT_EQ(receiver.Commands.back().Receiver, receiver.Seat);
    EXPECT_EQ(receiver.Commands.back().SenderId, "");
}

TEST_F(OnlineGame, PaysBoostersAchievementsAndOneAdvertisementBonus) {
    ScriptedClient& client = NewPlayer();
    // Refers to the server's own account, so the later checks read its current values.
    devserver::Account& me = AccountOf(client);
    // Starting at 0 keeps 0 + 60 + 10 = 70 clear of 100, where a rating stops and a series opens.
    me.Ladder.Rating = 0;
    Grant(Server.State(), me, "booster_multiply_2");
    me.Boosters.at(0).Slot = 1;

    const GameCommandDTO done = FinishInPlace(client, 1);
    EXPECT_EQ(done.GetBoostersFor(client.Seat), std::vector<std::string>{"booster_multiply_2"});
    EXPECT_EQ(done.Total.at(client.Seat).Rating, 60);
    EXPECT_EQ(me.Boosters.at(0).Uses, 4);
    EXPECT_TRUE(FindBy(done.UserAchievements, &UserAchievement::UserId, client.Session.UserId));
    ASSERT_TRUE(done.IsRewardAdsAllowed);
    client.Send("ads_bonus");
    // The second request must pay nothing: the rating ends at 60 + 10 = 70, not 80.
    client.Send("ads_bonus");
    EXPECT_EQ(client.Last("ads_bonus")->ScoreDetailing.at(client.Seat).GetAdsBonusPoints(), 10);
    EXPECT_EQ(me.Ladder.Rating, 70);

    // Clearing the list puts the next booster at index 0 again.
    me.Boosters.clear();
    Grant(Server.State(), me, "booster_protection_loose");
    me.Boosters.at(0).Slot = 1;
    EXPECT_TRUE(FinishInPlace(client, 4).Total.at(client.Seat).Protected);
    EXPECT_EQ(me.Ladder.Rating, 70);
}

TEST_F(OnlineGame, MovesAPlayerThroughSeriesUpAndDown) {
    ScriptedClient& client = NewPlayer();
    AccountOf(client).Ladder.Rating = 90;
    // The chips have to last for eleven games in a row, four of them finished in last place.
    AccountOf(client).Chips = 9000;
    // Place is the input, the rest is expected after that game. From 90, a win reaches 100 and
    // opens a series, in which places 1 and 2 count as won and 3 and 4 as lost. The second loss
    // ends it at 70; in the next series the second win leads to division 1 with 130. There,
    // results that leave the rating below 100 raise Deflation to 1 and 2, and the third drops the
    // player to division 0 with 70.
    const struct {
        int Place, Division, Rating;
        bool InSeries;
        std::vector<bool> History;
        int Deflation = 0;
    } kGames[] = {
        {1, 0, 100, true, {}},
        {4, 0, 100, true, {false}},
        {2, 0, 100, true, {false, true}},
        {3, 0, 70, false, {false, true}},
        {1, 0, 100, true, {}},
        {1, 0, 100, true, {true}},
        {2, 1, 130, false, {}},
        {4, 1, 110, false, {}},
        {4, 1, 90, false, {}, 1},
        {3, 1, 80, false, {}, 2},
        {4, 0, 70, false, {}},
    };
    for (const auto& game : kGames) {
        // Names the failing row by its index, 0 to 10. This works only because game is a reference
        // into the array.
        SCOPED_TRACE(&game - kGames);
        // Copied, because the command it is taken from is a temporary.
        const UserRating after = FinishInPlace(client, game.Place).UpdatedUsers.at(client.Seat);
        EXPECT_EQ(after.Division, game.Division);
        EXPECT_EQ(after.Rating, game.Rating);
        EXPECT_EQ(after.PromoDTO.PromoGame, game.InSeries);
        EXPECT_EQ(after.PromoDTO.PromoHistory, game.History);
        EXPECT_EQ(after.PromoDTO.DeflationSeries, game.Deflation);
    }
}

}  // namespace
}  // namespace tavik
