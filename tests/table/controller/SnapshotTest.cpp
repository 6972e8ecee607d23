/*
 * Checks that a table rebuilt from a snapshot looks the same as one that followed the game's
 * commands, and that commands with impossible contents change nothing. TwoTables plays whole deals
 * on one engine and compares both tables, as the text that Describe makes of them, before each bid
 * and each card. The later tests spoil sound commands and check the logged fault, the unchanged
 * table and how often a new snapshot is requested.
 */
#include "engine/draw/Label.h"
#include "table/controller/OnlineTable.h"
#include "table/deck/Deck.h"
#include "table/panels/DistributionPanel.h"
#include "table/panels/OrderPanel.h"
#include "table/seat/FilledTimer.h"
#include "table/seat/PlayerHand.h"
#include "table/seat/PlayerTrick.h"
#include "table/seat/PlayerView.h"
#include "table/trick/CardsOnTable.h"
#include "table/trick/LastTrickHelper.h"

namespace tavik {
namespace {

constexpr std::string_view kUpdateGame = R"(gameplay:update_game {"message":"hello"})";

// Ids joined by spaces, with "!" after a card that is valid at the moment. Where the order tells
// the player nothing, sorting keeps it from causing a difference.
std::string Listed(const Cards& cards, bool inOrder) {
    std::vector<std::string> ids;
    for (const auto& card : cards) ids.push_back(card->Value().Id + (card->IsValid() ? "!" : ""));
    if (!inOrder) std::ranges::sort(ids);
    return Join(ids, " ");
}

/// What a player can tell from looking at the table.
std::string Describe(TavikGame& game) {
    // Being plain text, the result can be compared with == and shows in a failed check which line
    // differs. Only the main hand is listed in its own order.
    std::string text;
    for (const auto& player : game.Players) {
        const PlayerTrick& badge = *player->Trick;
        text += fmt::format("{}: {}\n", player->UserItem().Username,
                            Listed(player->Hand->GetCards(), player->Hand->IsMainHand));
        if (player->Timer->IsRunning()) text += "  to move\n";
        // A closed badge is left out, since the values it holds are not on view.
        if (badge.IsOpen()) text += fmt::format("  {}/{}\n", badge.OrderedValue->Text(), badge.TakenValue->Text());
    }
    return text + fmt::format("trick: {}\nlast: {}\nlength: {}\nbidding: {}\ndemand: {}\n",
                              Listed(game.CardsOnTable->GetCards(), false),
                              Listed(game.LastTrickHelper->GetCards(), false),
                              game.DistributionPanel->DistributionLengthValue->Text(),
                              game.OrderPanel->Container->IsActive(), game.IsTavikOptionSuitOrdered());
}

/// Two tables of one game: one follows it command by command, and the other is rebuilt at every turn.
class TwoTables {
public:
    TwoTables(GameRules rules, bool isShort) : _dealer(kOwnSeat, rules, isShort) {
        // Only the followed table gets a snapshot at the start; the other one receives its first
        // in Follow.
        _followed.Game().UpdateGame(_engine.GetUpdateGame());
    }

    void PlayDeal() {
        Deal();
        // In a split deal the trump is picked after the first part, and the second Deal brings the
        // rest of the cards.
        if (_engine.IsSplitState()) {
            _engine.PickTrump(CardSuit::suit_S);
            Deal();
        }
        while (_engine.IsNextForOrderAvailable()) {
            const GameCommandDTO turn = _engine.GetWaitForOrder();
            // Compared before the engine takes the bid, so both tables stand at the same moment of
            // the game.
            Follow(turn);
            _engine.MakeOrder(turn.WaitFor, turn.OrdersAvailable.front());
        }
        while (_engine.IsNextForHitAvailable()) PlayCard();
        _followed.Game().Results(_engine.GetResults());
        Settle(5);
    }

    bool RefusedNothing() const { return !_followed.Log.Contains("is not applied"); }

private:
    static constexpr int kOwnSeat = 3;

    void Settle(int seconds) {
        // Five steps of 0.2 make a second. Only the followed table needs time, as the rebuilt one
        // has to be right at once.
        for (int i = 0; i < seconds * 5; ++i) _followed.Screen.Use().Step(0.2);
    }

    void Deal() {
        // The engine is asked for the ready cards before the distribution, and the table receives
        // them in that order.
        _followed.Game().ReadyCards(_engine.GetReadyCards());
        _followed.Game().Deal(_engine.GetDistribution());
        Settle(15);
    }

    void PlayCard() {
        const GameCommandDTO turn = _engine.GetWaitForHit();
        Follow(turn);
        CardValue card = turn.TricksAvailable.front();
        // A Tavik card that opens a trick must name a suit, and an empty table means that this
        // card is the first.
        if (card.IsTavik() && turn.Table.empty()) card.SetOption(TavikOption::TakeMax, CardSuit::suit_H);
        // The player's own card is played on the table itself, as a tap would do. Cards of the
        // other seats reach it through the next turn that it follows.
        if (turn.WaitFor == kOwnSeat) _followed.Game().SendHit(card);
        _engine.MakeHit(turn.WaitFor, card);
    }

    void Follow(const GameCommandDTO& turn) {
        _followed.Game().WaitFor(turn);
        // On the player's own turn to play, a second command updates the hand.
        if (turn.GameState == GameState::Hit && turn.WaitFor == kOwnSeat) _followed.Game().UpdateWaitForHit(turn);
        Settle(1);
        // Taken as text while the followed table is the application in use, because the next line
        // switches to the other.
        const std::string followed = Describe(_followed.Game());
        _rebuilt.Game().UpdateGame(_engine.GetUpdateGame());
        // A failed ASSERT leaves Follow but not its callers, so the rest of the deal is still
        // played. The loops in the tests check HasFailure and stop before the next deal.
        ASSERT_EQ(Describe(_rebuilt.Game()), followed);
    }

    Dealer _dealer;
    // Refers into _dealer and so must be declared after it.
    SinglePlayerGame& _engine = _dealer.Engine;
    OnlineTable _followed, _rebuilt;
};

TEST(Snapshot, ShowsWhatTheCommandsBuiltAtEveryTurnOfWholeDeals) {
    TwoTables tables(GameRules::Classic, false);
    for (int deal = 0; deal < 9 && !HasFailure(); ++deal) tables.PlayDeal();
    EXPECT_TRUE(tables.RefusedNothing());
}

TEST(Snapshot, ShowsWhatTheCommandsBuiltAtEveryTurnOfSplitDeals) {
    TwoTables tables(GameRules::Yard, true);
    for (int deal = 0; deal < 4 && !HasFailure(); ++deal) tables.PlayDeal();
    EXPECT_TRUE(tables.RefusedNothing());
}

TEST(Snapshot, SeatsThePlayerAtTheBottomAndOffersAPendingTrumpChoice) {
    OnlineTable table;
    Dealer dealer(3, GameRules::Yard, true);
    dealer.Engine.GetDistribution();
    table.Game().UpdateGame(dealer.Engine.GetUpdateGame());

    std::vector<std::string> names;
    for (const auto& player : table.Game().Players) names.push_back(player->UserItem().Username);
    // The list starts with the player's own seat 3 and goes round the table: 3, 4, 1, 2.
    EXPECT_THAT(names, testing::ElementsAre("Cy", "Di", "Ann", "Bob"));
    // The first part of the deal is out and 24 cards wait in the deck for the trump choice.
    EXPECT_EQ(table.Game().Deck->GetCards().size(), 24u);
    EXPECT_FALSE(table.Screen.Sees("TrumpMarker"));

    table.TakeSent();
    table.Screen.Tap("Trump-suit_S");
    EXPECT_THAT(table.TakeSent(), testing::ElementsAre(R"(gameplay:set_trump {"trump":"suit_S"})"));
}

TEST(Snapshot, ThePackagedSampleShowsATrickInProgress) {
    OnlineTable table;
    table.Game().UpdateFromResources();
    // The order is that of the hand, and card 1 lacks the mark because it is not valid now.
    EXPECT_EQ(Listed(table.Game().GetPlayer(1).Hand->GetCards(), true), "2! 1 3!");
    EXPECT_EQ(Listed(table.Game().CardsOnTable->GetCards(), true), "11 12");
}

TEST(Snapshot, CommandsThatPointOutsideTheTableAreLoggedAndChangeNothing) {
    using Handler = void (TavikGame::*)(const GameCommandDTO&);
    // Spoil damages a sound command in one place, Apply is the handler that receives it, and Fault
    // is a piece of the message that must be logged.
    struct Case {
        Handler Apply;
        void (*Spoil)(GameCommandDTO&);
        const char* Fault;
    };
    const Case cases[] = {
        {&TavikGame::UpdateGame, [](auto& c) { c.Position = 5; }, "no such seat"},
        {&TavikGame::UpdateGame, [](auto& c) { c.GamePhase = 25; }, "no such phase"},
        {&TavikGame::UpdateGame, [](auto& c) { c.Players[1].Position = 0; }, "without a seat"},
        {&TavikGame::UpdateGame, [](auto& c) { c.Hands.resize(60, CardValue(c.Hands[0])); }, "more cards"},
        {&TavikGame::DrawLeader, [](auto& c) { c.Table.resize(38); }, "more cards"},
        {&TavikGame::Deal, [](auto& c) { c.GamePhase = 0; }, "no such phase"},
        {&TavikGame::Deal, [](auto& c) { c.Split = 2, c.Hands.resize(5); }, "cards are missing"},
        {&TavikGame::WaitForOrder, [](auto& c) { c.WaitFor = -1; }, "no such seat"},
        {&TavikGame::WaitForHit, [](auto& c) { c.Orders.erase(2); }, "a bid is missing"},
        {&TavikGame::WaitForHit, [](auto& c) { c.Table.resize(1); }, "card is missing"},
        {&TavikGame::WaitForHit, [](auto& c) { c.LastTrick.resize(4); }, "no winner"},
        {&TavikGame::Results, [](auto& c) { c.WonList = {9}; }, "no winner"},
        {&TavikGame::ChatMessage, [](auto& c) { c.Sender = 7; }, "no such seat"},
        {&TavikGame::UserMissed, [](auto& c) { c.Player = 0; }, "no such seat"},
    };
    OnlineTable table;
    Dealer dealer(1, GameRules::Classic, true);
    dealer.SkipToPlay();
    table.Game().UpdateGame(dealer.Engine.GetUpdateGame());
    const std::string before = Describe(table.Game());

    for (const Case& test : cases) {
        // Fetched anew for each case, since Spoil changes the command in place.
        GameCommandDTO command = dealer.Engine.GetUpdateGame();
        test.Spoil(command);
        table.TakeSent();
        // Lives for one case only, so a message logged by an earlier case cannot satisfy the
        // check.
        const log::Capture log;
        (table.Game().*test.Apply)(command);
        EXPECT_TRUE(log.Contains(test.Fault)) << test.Fault << " is not in: " << log.Text();
        EXPECT_EQ(Describe(table.Game()), before) << test.Fault;
        // The table has missed what the command should have said, unless it was only a chat message.
        const bool asks = test.Apply != &TavikGame::ChatMessage;
        EXPECT_EQ(table.TakeSent().size(), asks ? 1u : 0u) << test.Fault;

        // A sound snapshot and a full wait end the pause between requests. Without them the next
        // case might find its request held back and count 0 in place of 1.
        table.Game().UpdateGame(dealer.Engine.GetUpdateGame());
        table.Screen.Wait(TavikGame::kFaultRetrySeconds);
    }
}

TEST(Snapshot, AServerThatKeepsSendingABadSnapshotIsAskedAgainOnlyEveryFewSeconds) {
    OnlineTable table;
    Dealer dealer(1, GameRules::Classic, true);
    dealer.SkipToPlay();
    GameCommandDTO sound = dealer.Engine.GetUpdateGame();
    table.Game().UpdateGame(sound);
    GameCommandDTO bad = sound;
    bad.Players[2].Position = 9;
    GameCommandDTO turn = dealer.Engine.GetWaitForHit();
    turn.Orders.erase(3);
    // Counting also empties the list, so each call covers the time since the one before.
    const auto asked = [&] { return std::ranges::count(table.TakeSent(), kUpdateGame); };
    table.TakeSent();

    // A turn that cannot be shown asks at once; bad replies, four for each wait, only once the wait is over.
    table.Game().WaitForHit(turn);
    EXPECT_EQ(asked(), 1);
    // Ten replies a quarter of a wait apart span two and a half waits. Two full waits run out in
    // that time, hence the 2 requests expected below.
    for (int reply = 0; reply < 10; ++reply) {
        table.Game().UpdateGame(bad);
        table.Screen.Wait(TavikGame::kFaultRetrySeconds / 4);
    }
    EXPECT_EQ(asked(), 2);

    // A sound snapshot ends it, and only a later fault asks again.
    table.Game().UpdateGame(sound);
    // Twice the wait, so a retry left pending by the bad replies would show up here.
    table.Screen.Wait(2 * TavikGame::kFaultRetrySeconds);
    EXPECT_EQ(asked(), 0);
    table.Game().UpdateGame(bad);
    EXPECT_EQ(asked(), 1);
}

}  // namespace
}  // namespace tavik
