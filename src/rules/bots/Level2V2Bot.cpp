/*
 * Picks the easy bot's bid and passes its answers on. ChooseOrder takes one of three counts, by
 * the length of the deal and whether there is a trump suit, and FixOrder then forces the result
 * into range and off the denied number, so the counts themselves may run too low or too high. Both
 * draw on the dice passed in.
 */
#include "rules/bots/Level2V2Bot.h"

#include "base/Algorithms.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "rules/GameHelper.h"
#include "rules/bots/BotCards.h"

namespace tavik {

using namespace bot;

namespace {

constexpr int kLongestLowDeal = 3;

/// A king with exactly one other card below the ace.
bool HasGuardedKing(const CardList& suit) {
    // Aces are left out of the length, so A K 7 and K 7 both pass, while K 9 7 does not.
    return KingCount(suit) == 1 && CountOf(suit) - AceCount(suit) == 2;
}

int Shaded(int count, int taviks, int aces) {
    // With two Tavik cards and one ace, a count of 3 stands but 4 becomes 3. With no Tavik card
    // every count loses one, so 0 turns into -1 and relies on FixOrder to lift it.
    const bool sure = taviks == 2 ? count == aces + 2 || count == 1 || count == 2 : taviks >= 1 && count == 1;
    return sure ? count : count - 1;
}

int LowOrder(const CardList& hand, CardSuit trump, bool firstToBid) {
    const int aces = AceCount(hand), trumps = TrumpCount(hand, trump), taviks = TavikCount(hand);
    const int order = trump != CardSuit::suit_I ? trumps + taviks : firstToBid ? aces + taviks : 0;
    log::Info("aceCount: {}", aces);
    log::Info("trumpCount: {}", trumps);
    log::Info("tavikCount: {}", taviks);
    log::Info("order: {}", order);
    return order;
}

int HighToTrumpOrder(const CardList& hand) {
    int count = TavikCount(hand);
    for (const CardSuit suit : kPlainSuits) {
        const CardList cards = FilterSuit(hand, suit);
        // An ace alone adds 1, with the king 2, with king and queen 3.
        if (AceCount(cards) > 0) count += KingCount(cards) > 0 ? 2 + QueenCount(cards) : 1;
        count += HasGuardedKing(cards);
    }
    return Shaded(count, TavikCount(hand), AceCount(hand));
}

int HighOrder(const CardList& hand, CardSuit trump, int length) {
    int count = TrumpCount(hand, trump) + TavikCount(hand);
    for (const CardSuit suit : kPlainSuits) {
        if (suit == trump) continue;
        const CardList cards = FilterSuit(hand, suit);
        count += HasGuardedKing(cards);
        if (CountOf(cards) <= ShortSuitLimit(length)) count += AceCount(cards);
    }
    return Shaded(count, TavikCount(hand), AceCount(FilterSuit(hand, trump)));
}

}  // namespace

void Level2V2Bot::MakeOrder() {
    AnswerOrder(ChooseOrder(_args, App().Dice()));
}

void Level2V2Bot::MakeHit() {
    AnswerHit(ChooseCard(_args, App().Dice()));
}

int Level2V2Bot::ChooseOrder(const BotArgs& args, Random& dice) {
    const CardSuit trump = args.PlainTrumpSuit();
    const int length = GameHelper::LengthDistributionByPhase(args.GamePhase);
    const int count = length <= kLongestLowDeal   ? LowOrder(args.CurrentHand, trump, args.Orders.empty())
                      : trump == CardSuit::suit_I ? HighToTrumpOrder(args.CurrentHand)
                                                  : HighOrder(args.CurrentHand, trump, length);
    log::Info("order before: {}", count);
    const int order = FixOrder(count, length, args.OrderDenied, dice);
    log::Info("order after: {}", order);
    return order;
}

int Level2V2Bot::FixOrder(int order, int length, int denied, Random& dice) {
    order = std::clamp(order, 0, length);
    if (order != denied) return order;
    // The draw goes each way about half the time, but the edges leave one way: with length 5, a
    // denied 0 yields 1 and a denied 5 yields 4, whatever the dice say.
    const bool goesDown = dice.Range(0, 100) < 50 ? denied >= 1 : denied == length;
    return goesDown ? denied - 1 : denied + 1;
}

}  // namespace tavik
