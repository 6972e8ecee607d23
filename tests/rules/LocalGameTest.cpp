/*
 * Plays local games without a screen: bots against each other on the bare rules, then a scripted
 * table against the single-player and tutorial servers. Time passes only when a test steps the
 * application, so delayed answers and the servers' pauses run quickly and can be measured. Saves
 * tie the tests together: a game is replaced by its own save after each move, left and continued
 * at random moments, or damaged and refused. In the server tests the table must know its server
 * before that is started, because its callbacks call back into it.
 */
#include <gtest/gtest.h>

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/Sprite.h"
#include "platform/Resources.h"
#include "rules/Cards.h"
#include "rules/bots/BruteForceBot.h"
#include "rules/bots/Level2V2Bot.h"
#include "rules/bots/RandomBot.h"
#include "rules/bots/SimpleBot.h"
#include "rules/local/SinglePlayerServer.h"
#include "rules/local/TutorialServer.h"

namespace tavik {
namespace {

struct LocalGame : testing::Test, Object {
    // The flag is taken by reference and is set from a callback while the application steps.
    void StepUntil(const bool& done) {
        for (int frame = 0; !done; ++frame) {
            // The limit is 25,000 seconds of game time. The assertion leaves only this function,
            // so callers go on and the loops in the tests look at HasFailure themselves.
            ASSERT_LT(frame, 100'000) << "the game hangs";
            app.Step(0.25);
        }
    }

    // Declared before the application, the capture also covers its start and its end.
    log::Capture log;
    Application app{11};
    Node& node = app.Root().AddChild();
};

/// One bot of each kind plays whole games, and the game is carried on from its save after every move.
struct RandomPlay : LocalGame, testing::WithParamInterface<std::pair<GameRules, bool>> {
    void Reload() {
        const std::string save = game.SaveGame();
        const BotArgs before = game.GetBotArgs();
        // A new game takes the old one's place, so nothing that the save leaves out can carry
        // over.
        game = SinglePlayerGame(app.Dice());
        ASSERT_TRUE(game.LoadGame({}, save)) << save;  // which also finds any card lost or doubled
        ASSERT_EQ(game.SaveGame(), save);
        // The legal cards are compared as well, because a game could write the same text and still
        // offer other moves.
        ASSERT_EQ(game.GetBotArgs().ValidCurrentHand, before.ValidCurrentHand);
    }

    void Bid() {
        // The turn is asked for before the reload, so the save is taken while the game waits for
        // this seat.
        const GameCommandDTO turn = game.GetWaitForOrder();
        Reload();
        bool answered = false;
        // A bot may answer at once or some frames later. The callback refers to locals of this
        // method, which stay alive while StepUntil runs.
        bots[turn.WaitFor]->Order(turn, game.GetBotArgs(),
                                  {*this, [&](int seat, int bid) {
                                       EXPECT_TRUE(seat == turn.WaitFor && Includes(turn.OrdersAvailable, bid))
                                           << seat << " bid " << bid;
                                       game.MakeOrder(seat, bid);
                                       answered = true;
                                   }});
        StepUntil(answered);
    }

    void Play() {
        const GameCommandDTO turn = game.GetWaitForHit();
        Reload();
        bool answered = false;
        bots[turn.WaitFor]->Hit(turn, game.GetBotArgs(),
                                {*this, [&](int seat, const CardValue& card) {
                                     EXPECT_TRUE(FindBy(turn.TricksAvailable, &CardValue::Id, card.Id))
                                         << seat << " played " << card.Id;
                                     // A suit is named exactly when a Tavik card leads. With cards
                                     // on the table, or with a plain card, the option must name
                                     // none.
                                     EXPECT_EQ(NamesSuit(card.Option), card.IsTavik() && turn.Table.empty()) << seat;
                                     game.MakeHit(seat, card);
                                     answered = true;
                                 }});
        StepUntil(answered);
    }

    SinglePlayerGame game{app.Dice()};
    SeatMap<BotBehaviour*> bots;
};

TEST_P(RandomPlay, KeepsEveryInvariant) {
    const auto [rules, isShort] = GetParam();
    auto& searcher = node.Add<BruteForceBot>();
    searcher.SetRange({{{}, {30, 40}}, {{5, 6}, {30, 40}}, {{}, {5, 6}}});
    bots = {{1, &node.Add<RandomBot>()}, {2, &node.Add<SimpleBot>()}, {3, &node.Add<Level2V2Bot>()}, {4, &searcher}};

    game.Initialize({}, 1, 3, rules, isShort);
    // The draw for the leader ends with the ace, and the seat that gets it must be the leader
    // passed to Initialize.
    const CardValue ace = game.GetDistributionOnAce().Table.back();
    EXPECT_TRUE(ace.Rank == CardRank::rank_A && ace.Seat() == 3);

    std::vector<int> lengths;
    while (game.IsNextDistributionAvailable() && !HasFailure()) {
        GameCommandDTO deal = game.GetDistribution();
        Reload();
        const int length = lengths.emplace_back(GameHelper::LengthDistributionByPhase(deal.GamePhase));
        // Only nine-card deals outside Classic are split, so that the trump can be picked from the
        // first part.
        ASSERT_EQ(game.IsSplitState(), length == 9 && rules != GameRules::Classic);
        if (game.IsSplitState()) {
            // Three cards for each of the four seats come first. The second call for the deal then
            // returns the complete hands.
            EXPECT_EQ(deal.Hands.size(), 12);
            game.PickTrump(CardSuit(app.Dice().Range(1, 6)));
            deal = game.GetDistribution();
            Reload();
        }
        EXPECT_EQ(CountOf(deal.Hands), 4 * length);
        // The record is made for seat 1: its own cards are open, and those of the others come as
        // suit_I.
        for (const CardValue& card : deal.Hands) EXPECT_EQ(card.Suit == CardSuit::suit_I, card.Status != 1);

        while (game.IsNextForOrderAvailable() && !HasFailure()) Bid();
        while (game.IsNextForHitAvailable() && !HasFailure()) Play();
        // The tricks must add up to the length of the deal, and the bids must not, so at least one
        // seat misses its bid.
        int bids = 0, tricks = 0;
        for (const ScorePoint& point : ScoreLine(game.GetResults().ScoreList.back()).ScorePoints.Values) {
            bids += point.Ordered;
            tricks += point.Taken;
        }
        Reload();
        EXPECT_EQ(tricks, length);
        EXPECT_NE(bids, length);
    }
    // A full game has 24 deals: eight rising, four of nine, eight falling and four of nine. A
    // short one is eight deals of nine.
    EXPECT_EQ(fmt::format("{}", fmt::join(lengths, "")), isShort ? "99999999" : "123456789999876543219999");
}

INSTANTIATE_TEST_SUITE_P(RuleSets, RandomPlay,
                         testing::Values(std::pair(GameRules::Classic, false), std::pair(GameRules::Yard, false),
                                         std::pair(GameRules::Classic, true), std::pair(GameRules::Negative, false),
                                         std::pair(GameRules::Custom, true)),
                         [](const auto& info) {
                             // Test names must differ, and Classic is played both ways, so the
                             // length of the game is part of the name.
                             return std::string(NameOf(info.param.first)) + (info.param.second ? "Short" : "Full");
                         });

TEST_F(LocalGame, ASaveThatIsNoPossibleGameDoesNotLoad) {
    SinglePlayerGame game(app.Dice());
    game.Initialize({}, 1, 2, GameRules::Classic, false);
    game.GetDistribution();
    game.MakeOrder(game.GetWaitForOrder().WaitFor, 1);
    const std::string good = game.SaveGame();

    // Each entry breaks one rule. Among them, phase 25 lies beyond the 24 deals, while phase 20
    // deals one card just as phase 1 does, so the cards alone would not give it away. A bid of 7
    // does not fit a single card, changing status 4 to 3 gives one seat two cards, and turning the
    // nines into eights doubles cards.
    const std::pair<const char*, const char*> damage[] = {
        {"{", "["},
        {R"("Order")", R"("Napping")"},
        {R"("Order")", R"("Hit")"},
        {R"("_gamePhase":"1")", R"("_gamePhase":"25")"},
        {R"("_gamePhase":"1")", R"("_gamePhase":"20")"},
        {R"("_gameLeader":"2")", R"("_gameLeader":"0")"},
        {R"("_orders":{"3":"1")", R"("_orders":{"3":"7")"},
        {R"("status":"4")", R"("status":"3")"},
        {"rank_9", "rank_8"},
    };
    for (const auto& [from, to] : damage) {
        // A refused save must leave the running game untouched, so one game serves all the
        // entries. If a text to replace were not found, the good save would load and the entry
        // would fail.
        EXPECT_FALSE(game.LoadGame({}, ReplaceAll(good, from, to))) << to;
        EXPECT_EQ(game.SaveGame(), good);
    }
}

/// Stands in for the table: it asks for each deal and makes the first legal move.
struct Table : Component {
    // Both the drawn leader and the sign that the cards are ready lead to the next deal, so the
    // game runs on by itself until the podium sets Done.
    LocalGameReceiver Receiver() {
        return {.OnUpdateGameReceived = {*this, [this](const GameCommandDTO& game) { Players = game.Players; }},
                .OnDrawLeaderReceived = {*this, &Table::AskForDeal},
                .OnUReadyCards = {*this, &Table::AskForDeal},
                .OnDealReceived = {*this, &Table::ShowDeal},
                .OnWaitForReceived = {*this, &Table::TakeTurn},
                .OnResultsReceived = {*this, [this](const GameCommandDTO& results) { Scores = results.ScoreList; }},
                .OnGameDone = {*this, [this](const GameCommandDTO& podium) { Podium = podium, Done = true; }}};
    }

    void AskForDeal() {
        // Answers come a second later, as from a person, and not from inside the server's own
        // callback.
        Invoke([this] { Server->GetDistribution(); }, 1);
    }

    void ShowDeal(const GameCommandDTO& deal) {
        // The one who picks the trump moves on by a seat with each deal. With leader 3, phase 1
        // gives seat 4 and phase 2 gives 5, which wraps to seat 1. The deal is reported as done
        // before the trump is named.
        Invoke(
            [this, picks = deal.Split == 1 && WrapSeat(deal.GamePhase + deal.GameLeader) == 1] {
                Server->DistributionDone();
                if (picks) Server->SetTrumpMain(CardSuit::suit_H);
            },
            1);
    }

    void TakeTurn(const GameCommandDTO& turn) {
        // Turns of all seats are counted and passed on, before those that need no move from the
        // player are dropped.
        ++Turns;
        if (OnTurn) OnTurn(turn);
        if (turn.WaitFor != 1 || turn.TutorialOnlyTimer) return;
        // The turn is copied into the callback, because the reference need not last until it runs.
        Invoke(
            [this, turn] {
                if (turn.GameState == GameState::Order) {
                    return Server->MakeOrderMain(turn.TutorialOrder >= 0 ? turn.TutorialOrder
                                                                         : turn.OrdersAvailable.at(0));
                }
                // The argument of value_or is worked out even when the script names a card, so
                // there must be at least one legal card here.
                CardValue card = turn.TutorialCard.value_or(turn.TricksAvailable.at(0));
                // A Tavik card that leads needs an option with a suit. When it follows, it is
                // played as it came.
                if (card.IsTavik() && turn.Table.empty()) card.SetOption(TavikOption::TakeMax, CardSuit::suit_S);
                Server->MakeHitMain(card);
            },
            1);
    }

    Ref<LocalServer> Server;
    std::function<void(const GameCommandDTO&)> OnTurn;
    /// As the last snapshot seats them.
    std::vector<UserItem> Players;
    std::vector<ScoreLine> Scores;
    GameCommandDTO Podium;
    int Turns = 0;
    bool Done = false;
};

struct SinglePlayer : LocalGame {
    bool Open(std::optional<std::string> text) {
        // The former table and server go before new ones are added, and a step of no length gives
        // the application a frame without moving its clock.
        node.DestroyChildren();
        app.Step(0);
        Node& scene = node.AddChild();
        table = scene.Add<Table>();
        auto& server = scene.Add<SinglePlayerServer>();
        // The receiver's callbacks use this reference, so it is set before the server starts.
        table->Server = server;
        // The result tells whether the game could start. Deleting clears only the flag and keeps
        // the text, so a test can tell a withdrawn save from an overwritten one.
        return server.Initizlization(
            table->Receiver(), {.Players = players,
                                .Rules = GameRules::Yard,
                                .Short = true,
                                .Bots = {BotType::easy, BotType::master, BotType(7)},
                                .Save = std::move(text),
                                .SaveGame = {*this, [this](const std::string& game) { save = game, hasSave = true; }},
                                .DeleteGame = {*this, [this] { hasSave = false; }}});
    }

    // Each bot gets a sprite of its own, so the address of its picture identifies it.
    static BotIdentity Bot(const char* codename) {
        return {.Codename = codename,
                .Username = std::string("Name of ") + codename,
                .Picture = std::make_shared<const Sprite>()};
    }

    // The fixture owns the bots for the whole test. If each opening made new ones, the picture
    // addresses in Seating would differ between sittings.
    const LocalPlayers players{.EasyBots = {Bot("a"), Bot("b")}, .MasterBots = {Bot("m")}};

    /// Who sits where, by name and picture.
    std::vector<std::string> Seating() const {
        std::vector<std::string> seats;
        for (const UserItem& player : table->Players) {
            seats.push_back(
                fmt::format("{} {} {}", player.Position, player.Username, fmt::ptr(player.BotAvatar.get())));
        }
        return seats;
    }

    Ref<Table> table;
    std::string save;
    bool hasSave = false;
};

// Each time, the same players come back to the same seats, or the scores would stand under other names.
TEST_F(SinglePlayer, AGameReachesItsPodiumHoweverOftenItIsLeftAndContinued) {
    ASSERT_TRUE(Open(std::nullopt));
    app.StepFor(0.75);  // to the snapshot
    const std::vector<std::string> seating = Seating();
    ASSERT_EQ(seating.size(), 4);
    for (int sitting = 0;; ++sitting) {
        // A sitting lasts from a quarter of a second to 15 seconds, so the game is left in pauses,
        // half-dealt hands and open tricks alike.
        for (int frames = app.Dice().Range(1, 60); frames > 0 && !table->Done; --frames) app.Step(0.25);
        if (table->Done) break;
        // The limit ends the test if the game stops making progress from one sitting to the next.
        ASSERT_TRUE(hasSave && sitting < 2000);
        ASSERT_TRUE(Open(save)) << save;
        // The real table offers the trump panel from the snapshot.
        const Json game = Json::Parse(save);
        // A save between the two parts of a deal brings no new deal record that would make the
        // table pick, so the trump is named here when it is seat 1's turn.
        if (game["_split"].Int() == 1 && WrapSeat(game["_gamePhase"].Int() + game["_gameLeader"].Int()) == 1) {
            table->Invoke([this] { table->Server->SetTrumpMain(CardSuit::suit_T); }, 1);
        }
        app.StepFor(0.75);  // to the snapshot
        ASSERT_EQ(Seating(), seating) << "after " << sitting + 1 << " sittings";
    }
    // A finished game must have asked for its save to be deleted.
    EXPECT_FALSE(hasSave);
    EXPECT_EQ(table->Podium.ScoreList.size(), 8);
    EXPECT_EQ(table->Podium.Result.size(), 4);
    // The master bot sits in seat 3 as requested, and the other two seats must not share one bot.
    EXPECT_EQ(table->Podium.Users[3].Id, "m");
    EXPECT_NE(table->Podium.Users[2].Id, table->Podium.Users[4].Id);
}

/// A table that only notes when each record arrives, so that the server's own pace shows.
TEST_F(SinglePlayer, PacesANewGameAndEachWayOfContinuingOne) {
    // A short Yard game, dealt and bid, at four moments; the player is never asked for anything.
    SinglePlayerGame game(app.Dice());
    game.Initialize({}, 1, 3, GameRules::Yard, true);
    game.GetDistribution();
    game.PickTrump(CardSuit::suit_S);
    game.GetDistribution();
    game.GetWaitForOrder();
    // The save is taken after the turn was asked for, so continuing leads straight to a bid.
    const std::string bidding = game.SaveGame();
    while (game.IsNextForOrderAvailable()) game.MakeOrder(game.GetWaitForOrder().WaitFor, 0);
    while (game.IsNextForHitAvailable()) {
        const GameCommandDTO turn = game.GetWaitForHit();
        game.MakeHit(turn.WaitFor, turn.TricksAvailable.at(0));
    }
    // The last trick is played but the results have not been asked for, which is a different
    // moment from the save after them.
    const std::string tricksDone = game.SaveGame();
    game.GetResults();
    const std::string scored = game.SaveGame();

    // The snapshot comes after half a second in each case, and a continued turn or result 0.15
    // seconds later. Results stay up for five seconds, from 0.65 to 5.65, before the next deal is
    // announced. Each case stops listening soon after its last record; the bidding one does so at
    // 0.7 because a bot's bid would bring further turns.
    const struct {
        std::optional<std::string> save;
        double until;
        std::vector<std::string> heard;
    } cases[] = {
        {std::nullopt, 10, {"snapshot 0.50", "draw 2.50"}},
        {bidding, 0.7, {"snapshot 0.50", "turn 0.65"}},
        {tricksDone, 6, {"snapshot 0.50", "results 0.65", "ready 5.65"}},
        {scored, 3, {"snapshot 0.50", "ready 1.85"}},
    };
    for (const auto& [save, until, expected] : cases) {
        node.DestroyChildren();
        app.Step(0);
        auto& server = node.AddChild().Add<SinglePlayerServer>();
        // The clock runs on through all the cases, so times are taken from the start of each.
        const double start = app.Time().Time();
        std::vector<std::string> heard;
        const auto note = [&](std::string what) {
            // The name is copied because the parameter is gone when the record arrives, while the
            // list and the start outlive the server's steps.
            return LocalGameReceiver::Command{
                *this, [&, what](const GameCommandDTO&) {
                    // Two decimals hide the rounding that builds up over many steps of 0.05.
                    heard.push_back(fmt::format("{} {:.2f}", what, app.Time().Time() - start));
                }};
        };
        ASSERT_TRUE(server.Initizlization({.OnUpdateGameReceived = note("snapshot"),
                                           .OnDrawLeaderReceived = note("draw"),
                                           .OnUReadyCards = note("ready"),
                                           .OnDealReceived = note("deal"),
                                           .OnWaitForReceived = note("turn"),
                                           .OnResultsReceived = note("results"),
                                           .OnGameDone = note("podium")},
                                          {.Players = {.EasyBots = {{"a"}, {"b"}, {"c"}}},
                                           .Rules = GameRules::Yard,
                                           .Short = true,
                                           .Bots = {BotType::easy, BotType::easy, BotType::easy},
                                           .Save = save,
                                           .SaveGame = {*this, [](const std::string&) {}},
                                           .DeleteGame = {*this, [] {}}}));
        while (app.Time().Time() - start < until - 1e-6) app.Step(0.05);
        EXPECT_EQ(heard, expected) << (save ? *save : "a new game");
    }
}

TEST_F(SinglePlayer, ABrokenSaveIsNoLongerOfferedButIsKept) {
    save = "{broken";
    hasSave = true;
    // The server refuses the text and asks for its deletion, which here only lowers the flag.
    EXPECT_FALSE(Open(save));
    app.StepFor(5);
    EXPECT_FALSE(hasSave);
    // Unchanged text shows that no new game was saved over the broken one.
    EXPECT_EQ(save, "{broken");
    EXPECT_EQ(table->Turns, 0);
}

TEST_F(LocalGame, TheTutorialMakesOnlyLegalMovesAndHasWordsForEveryPopup) {
    const std::string script = Resources::Read("Tavik Legacy/Tutorial.json").value();
    const Json words = Json::Parse(Resources::Read("locale/tutorial.json").value());
    auto& table = node.Add<Table>();
    auto& server = node.Add<TutorialServer>();
    table.Server = server;

    // Each turn that the server announces uses up the script's next "wait for", but for those that end a deal.
    std::vector<Json> moves;
    const Json actions = Json::Parse(script)["actions"];
    // Only actions with a bid or a card are moves, and the rest of the script is skipped.
    std::ranges::copy_if(actions.Items(), std::back_inserter(moves),
                         [](auto& a) { return a.Has("order") || a.Has("card"); });
    table.OnTurn = [&](const GameCommandDTO& turn) {
        // Turns is raised before OnTurn is called, so the first turn meets move 0. A turn beyond
        // the script's moves throws here.
        const Json& move = moves.at(table.Turns - 1);
        EXPECT_TRUE(move.Has("order")
                        ? Includes(turn.OrdersAvailable, move["order"].Int())
                        : FindBy(turn.TricksAvailable, &CardValue::Id, move["card"]["id"].Text()) != nullptr)
            << move.ToString();
    };

    LocalGameReceiver receiver = table.Receiver();
    receiver.ShowTutorialPopup = {*this, [&](const std::string& term, bool last) {
                                      EXPECT_TRUE(words.Has(term + "/title") && words.Has(term + "/message")) << term;
                                      // The last popup ends the wait below. Until then each popup
                                      // is answered a second later, or the script would stand
                                      // still.
                                      table.Done = last;
                                      table.Invoke([&] { server.NextAction(); }, 1);
                                  }};
    server.Initizlization(receiver, {}, script);
    StepUntil(table.Done);

    // Equal numbers show that no scripted move was left over.
    EXPECT_EQ(table.Turns, CountOf(moves));
    ASSERT_EQ(table.Scores.size(), 4);
    // The lesson has four deals, and the player must make the bid in each of them.
    for (const ScoreLine& deal : table.Scores) EXPECT_TRUE(deal.ScorePoints[1].TakenSuccess);
}

}  // namespace
}  // namespace tavik
