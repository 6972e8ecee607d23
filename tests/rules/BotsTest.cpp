/*
 * Tests the easy bot's bids and cards in fixed positions, and the simulator against odds that are
 * worked out exactly. For the bot, Position turns shorthand into the arguments that it decides
 * from. For the simulator, random legal moves bring a real game near the end of a deal, Enumerate
 * walks all that can still happen, and the simulated frequencies must come close to those odds.
 */
#include <gtest/gtest.h>

#include "base/Log.h"
#include "rules/Cards.h"
#include "rules/bots/GameSimulator.h"
#include "rules/bots/Level2V2Bot.h"
#include "rules/local/SinglePlayerGame.h"

namespace tavik {
namespace {

using enum CardSuit;

/// Seat 1 to move, with the others' bids adding up to `othersBid`.
BotArgs Position(std::string_view hand, CardSuit trump, std::string_view table = "", int bid = 0, int othersBid = 0) {
    // The others' bids all stand under seat 2, so only their sum is meaningful in these positions.
    BotArgs args{.Orders = {{1, bid}, {2, othersBid}},
                 .TrumpSuit = trump,
                 .CurrentHand = Cards(hand),
                 .CurrentPlayerPosition = 1};
    // In the first eight phases the phase number equals the cards dealt, so a hand of three stands
    // for the third deal before its first trick is over.
    args.GamePhase = args.LenghtDistribution = CountOf(args.CurrentHand);
    // The leader is counted back so that seat 1 plays next. One card on the table gives 0, which
    // wraps to seat 4, and three give -2, which wraps to seat 2. The legal cards depend on this
    // table and are worked out after it.
    args.Table = Trick(table, 1 - CountOf(Cards(table)));
    args.ValidCurrentHand = GameHelper::ValidateHand(args.CurrentHand, args.Table, trump);
    return args;
}

TEST(EasyBot, Bids) {
    const log::Capture quiet;
    Random dice(1);
    const struct {
        const char* hand;
        CardSuit trump;
        int bid;
    } cases[] = {{"7H T1", suit_H, 2},
                 {"AH AS T1", suit_T, 0},
                 {"AC KC QC KD 7D 9S", suit_T, 4},
                 {"AC KC QC T1 T2 9S", suit_T, 5},
                 {"AH T1 T2 7C", suit_H, 3},
                 {"AC 7C 8C 9H 10H", suit_H, 1},
                 {"AC 7C 8C 9H 10H 6D", suit_H, 2},
                 {"7C 8C 9D 10S", suit_H, 0}};
    for (const auto& [hand, trump, bid] : cases)
        EXPECT_EQ(Level2V2Bot::ChooseOrder(Position(hand, trump), dice), bid) << hand;

    // 11 is cut to 9, which is barred, and becomes 8; -1 is raised to 0, which is barred as well,
    // and becomes 1. The repeats make sure that no roll of the dice leads out of the range.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Level2V2Bot::FixOrder(11, 9, 9, dice), 8);
        EXPECT_EQ(Level2V2Bot::FixOrder(-1, 5, 0, dice), 1);
    }
}

TEST(EasyBot, Plays) {
    const log::Capture quiet;
    Random dice(1);
    // Spades are trumps throughout. Bids that add up to more than the hand, such as 1 + 3 with
    // three cards, make the deal over-bid, and 1 + 0 with four cards makes it under-bid.
    const struct {
        const char *hand, *table;
        int bid, othersBid;
        const char* card;
    } cases[] = {
        {"AH AD 7S", "", 1, 3, "AD"},           // over-bid: cashes a plain ace, diamonds before hearts
        {"KH 7H 8C 9C 10C", "", 1, 5, "7H"},    // leads the guard of a king
        {"9H 7H 8C 6S", "", 1, 0, "8C"},        // under-bid: the low card of the shortest suit
        {"T1 7S", "", 2, 1, "T1:maxS"},         // must take every trick
        {"AS 7S 8H", "9C", 1, 3, "AS"},         // ruffs with the trump ace
        {"KH 8H 7H", "9H", 1, 0, "8H"},         // ducks as high as it can
        {"KH QH 7H", "9H 10H JH", 1, 3, "QH"},  // last to play: takes as cheaply as it can
        {"T2", "9H", 0, 0, "T2:under"},
    };
    for (const auto& [hand, table, bid, othersBid, card] : cases) {
        const CardValue played = Level2V2Bot::ChooseCard(Position(hand, suit_S, table, bid, othersBid), dice);
        EXPECT_EQ(played, Cards(card).front()) << hand << " played " << Shorthand(played);
    }
}

/// One random move by the plain rules. Tavik cards are mostly kept back, so that the endings have them.
void PlayByThePlainRules(SinglePlayerGame& game, Random& dice) {
    const GameCommandDTO turn = game.GetWaitForHit();
    CardValue card = dice.Pick(turn.TricksAvailable);
    // With one Tavik card among five legal ones, it is played only if four picks in a row hit it,
    // once in 625. The limit on tries ends the loop when nothing else is legal.
    for (int tries = 0; tries < 3 && card.IsTavik(); ++tries) card = dice.Pick(turn.TricksAvailable);
    if (card.IsTavik()) {
        // Options 2 and 3 are for leading and name a suit, while 0 and 1 are for following and
        // name none.
        const int option = dice.Below(2) + (turn.Table.empty() ? 2 : 0);
        card.SetOption(TavikOption(option), turn.Table.empty() ? dice.Pick(kPlainSuits) : suit_I);
    }
    game.MakeHit(turn.WaitFor, card);
}

/// Every outcome of the rest of a deal by the plain rules, with its probability: by first card, then by tricks.
using Odds = std::map<std::pair<std::string, int>, double>;

void Enumerate(const SinglePlayerGame& game, int seat, const std::string& first, double chance, Odds& odds) {
    const BotArgs args = game.GetBotArgs();
    // At the end of the deal the chance of this path is added to its outcome, as many paths lead
    // to the same first card and tricks.
    if (!game.IsNextForHitAvailable()) {
        odds[{first, args.Taken(seat)}] += chance;
        return;
    }
    for (const CardValue& card : args.ValidCurrentHand) {
        // A plain card has one way to be played, and "AS" merely supplies its empty option. A
        // Tavik card has eight ways when it leads and two when it follows.
        const char* ways = !card.IsTavik()      ? "AS"
                           : args.Table.empty() ? "T1:maxC T1:maxS T1:maxD T1:maxH T1:takeC T1:takeS T1:takeD T1:takeH"
                                                : "T1 T1:under";
        const CardList options = Cards(ways);
        for (const CardValue& option : options) {
            // Each branch plays on in its own copy, so the game passed in stays as it was for the
            // next option.
            SinglePlayerGame next = game;
            CardValue played = card;
            played.SetOption(option.Option, option.OptionSuit);
            next.MakeHit(args.CurrentPlayerPosition, played);
            // The chance is split evenly over the cards and then over the ways. Leading one of two
            // legal cards, a Tavik card, gives each of its ways 1/2/8, or 1/16. The first card's
            // id is kept down the whole path, so its ways are counted together.
            Enumerate(next, seat, first.empty() ? card.Id : first,
                      chance / CountOf(args.ValidCurrentHand) / CountOf(options), odds);
        }
    }
}

TEST(GameSimulator, MatchesTheExactOddsOfThePlainRules) {
    // With this many play-outs the standard deviation of a frequency is below 0.006, so the
    // tolerance of 0.025 leaves more than four of them.
    constexpr int kPlayOuts = 8000;
    Random dice(7);
    int withTavik = 0;
    for (int round = 0; round < 40; ++round) {
        SinglePlayerGame game(dice);
        game.Initialize({}, 1, dice.Pick(kSeats), GameRules::Yard, true);
        game.GetDistribution();
        // Nine-card deals in Yard come in two parts, and the trump is picked between them.
        game.PickTrump(CardSuit(dice.Range(1, 6)));
        game.GetDistribution();
        for (const int seat : kSeats) game.MakeOrder(seat, 1);
        // Of the 36 cards at most nine are left, which keeps the full enumeration small.
        for (int cards = dice.Range(27, 32); cards > 0; --cards) PlayByThePlainRules(game, dice);

        const BotArgs args = game.GetBotArgs();
        withTavik += FindIf(args.Hands, std::mem_fn(&CardValue::IsTavik)) ||
                     FindIf(args.Table, std::mem_fn(&CardValue::IsTavik));
        Odds difference;
        Enumerate(game, args.CurrentPlayerPosition, "", 1, difference);

        GameSimulator simulator(GameRules::Yard, dice);
        simulator.SetPosition(args);
        for (int i = 0; i < kPlayOuts; ++i) {
            // The hands stay as they are, since the exact odds were worked out for these very
            // cards.
            const auto outcome = simulator.PlayRandom({.RandomizeHands = false});
            // The simulator counts tricks from this position on, while Enumerate counts the whole
            // deal, so those already taken are added.
            const auto exact = difference.find({args.CurrentHand.at(outcome.HitCard).Id, args.Taken() + outcome.Taken});
            ASSERT_NE(exact, difference.end()) << "an outcome that the rules do not allow, in round " << round;
            // What remains is the exact chance less the observed frequency. An outcome that did
            // not occur keeps its full chance and fails if that is above 0.025.
            exact->second -= 1.0 / kPlayOuts;
        }
        for (const auto& [outcome, off] : difference) EXPECT_NEAR(off, 0, 0.025) << round;
    }
    // Without enough positions that still hold a Tavik card, the test would pass without trying
    // their options.
    EXPECT_GE(withTavik, 5);
}

TEST(GameSimulator, DealsTheOthersOnlyCardsThatThePlayerHasNotSeen) {
    // The ace of trumps loses only to a Tavik card: three of the 35 unseen cards are dealt, and one such card is left.
    BotArgs args{.Hands = Cards("AS 6H 7H 8H"),
                 .DiscardPile = Cards("T1"),
                 .Trump = Cards("6S").front(),
                 .TrumpSuit = suit_S,
                 .LoopLeader = 1,
                 .CurrentPlayerPosition = 1};
    // Each seat holds one card. Played as given, the three hearts would lose to the ace each time,
    // so a result below 1 shows that other cards were dealt.
    for (const int seat : kSeats) args.Hands[seat - 1].Status = seat;
    Random dice(3);
    GameSimulator simulator(GameRules::Classic, dice);
    simulator.SetPosition(args);

    constexpr int kPlayOuts = 50'000;
    int won = 0;
    // One card each means one trick, so Taken adds 0 or 1 and the sum counts the wins.
    for (int i = 0; i < kPlayOuts; ++i) won += simulator.PlayRandom({.SimulateForCalcOrder = true}).Taken;
    EXPECT_NEAR(1.0 * won / kPlayOuts, 1 - 3.0 / 35, 0.005);
}

}  // namespace
}  // namespace tavik
