/*
 * Bids and plays by simple counts. MakeOrder adds up the likely tricks, and on longer deals
 * MakeOrderFinal adjusts them by chance and for the denied bid. MakeHit leaves the card to
 * HitTrumpNotT, which compares the tricks still needed with the cards left and chooses between a
 * Tavik card and an ordinary one. The helpers read _args and _waitFor and change neither; answers
 * go out through AnswerOrder and AnswerHit.
 */
#include "rules/bots/SimpleBot.h"

#include "base/Algorithms.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "rules/GameHelper.h"
#include "rules/bots/BotCards.h"

namespace tavik {

using namespace bot;
using enum CardSuit;

namespace {

bool Chance(int percent) {
    return App().Dice().Range(0, 100) < percent;
}

// A card that beats one of two table cards lands in both lists, and one that beats both is listed
// twice in the first. An empty table gives an empty list.
CardList ByCover(const CardList& valid, const CardList& table, CardSuit trump, bool covers) {
    CardList cards;
    for (const CardValue& card : FilterNotTavik(valid)) {
        for (const CardValue& played : table) {
            if (GameHelperCards::IsCover(card, played, trump) == covers) cards.push_back(card);
        }
    }
    return cards;
}

/// A hidden face among a bot's own cards means that it was handed a broken snapshot.
CardValue Checked(CardValue card, std::string_view complaint) {
    if (card.Suit == suit_I) log::Error("{}", complaint);
    return card;
}

CardValue GetMinCardNotT(const CardList& cards, CardSuit trump) {
    // value_or has its argument evaluated even when a minimum exists, so cards must not be empty.
    // With just Tavik cards, the front one is returned.
    return Checked(MinNotTavik(cards, trump).value_or(cards.front()), "GetMinCardNotT: Error");
}

CardValue GetMaxCardNotT(const CardList& cards, CardSuit trump) {
    return Checked(Highest(FilterNotTavik(cards), trump).value_or(cards.front()), "GetMaxCardNotT: Error");
}

CardValue GetMaxNotTrumpQKA(const CardList& cards, CardSuit trump) {
    CardValue best = cards.front();
    for (const CardValue& card : FilterPlain(cards, trump)) {
        // The strict comparison keeps the first of equal ranks, so of two kings the earlier one
        // stays.
        if (card.Rank >= CardRank::rank_Q && card.Rank > best.Rank) best = card;
    }
    return Checked(best, "GetMaxNotTrumpQKA Error: Card not found");
}

}  // namespace

void SimpleBot::Hit(const GameCommandDTO& waitFor, BotArgs args, HitCallback hitCallback) {
    log::Info("SimpleBot Hit");
    BotBehaviour::Hit(waitFor, std::move(args), std::move(hitCallback));
}

CardList SimpleBot::CulcCardsValidCoverNotT(const CardList& valid, const CardList& table, CardSuit trump) {
    return ByCover(valid, table, trump, true);
}

CardList SimpleBot::CulcCardsValidNotCoverNotT(const CardList& valid, const CardList& table, CardSuit trump) {
    return ByCover(valid, table, trump, false);
}

void SimpleBot::MakeOrder() {
    const int length = GameHelper::LengthDistributionByPhase(_args.GamePhase);
    const CardSuit trump = _args.PlainTrumpSuit();
    const CardList hand = _args.Hand(_waitFor.WaitFor);
    int tricks = TavikCount(hand) + TrumpCount(hand, trump);
    // A denied bid moves down by one, or from 0 up to 1: a denied count of 2 becomes 1. Returning
    // here keeps the bid from being answered twice.
    if (length <= 3) return AnswerOrder(tricks != _args.OrderDenied ? tricks : tricks > 0 ? tricks - 1 : 1);

    // An ace with at most two small cards counts, as an ace in a suit that is short for the deal or else as a king.
    for (const CardSuit suit : kPlainSuits) {
        const CardList cards = FilterSuit(hand, suit);
        if (suit != trump && CountOf(cards) <= 3) tricks += AceCount(cards);
    }
    AnswerOrder(MakeOrderFinal(tricks, length));
}

int SimpleBot::MakeOrderFinal(int sureTricks, int length) const {
    const int order = Chance(70) && sureTricks > 0 ? sureTricks - 1 : sureTricks;
    if (order != _args.OrderDenied) return order;
    // Goes up unless that would exceed the deal: at length 5 a denied 3 becomes 4, and a denied 5
    // becomes 4.
    return order + 1 > length ? order - 1 : order + 1;
}

void SimpleBot::MakeHit() {
    CardValue card = HitTrumpNotT();
    log::Info("SimpleBot MakeHit card: {}", card.ToJson().ToString());
    FitTavikOption(card, _args.Table.empty(), App().Dice());
    AnswerHit(card);
}

CardValue SimpleBot::HitTrumpNotT() const {
    const int taviks = TavikCount(_args.ValidCurrentHand), left = CountOf(_args.CurrentHand);
    const Choice first = First(_args.Table);
    const bool strongTable = first && (first->IsTavik() || first->IsTrump(_args.TrumpSuit));
    // Tavik cards are forced once they fill the hand. Otherwise the dice are drawn last, and only
    // for a strong table.
    const bool useTavik = taviks >= left || (taviks >= 1 && strongTable && Chance(30));

    const int need = _args.Ordered() - _args.Taken();
    // A bid of 3 with 1 taken needs 2. A need that is met, or larger than the cards left, goes to
    // TakeTavik or HitTake; a need from 1 up to the cards left goes to GiveTavik or HitGive.
    if (need <= 0 || need > left) return useTavik ? TakeTavik() : HitTake();
    return useTavik ? GiveTavik() : HitGive();
}

CardValue SimpleBot::TakeTavik() const {
    if (!_args.Table.empty()) return LastTavik(TavikOption::PutUnder);
    const CardSuit trump = _args.PlainTrumpSuit();
    if (trump == suit_I) log::Error("GiveTavik: Invalid Suit");
    // The remainder keeps the index inside kPlainSuits: with four suits, a value of 4 wraps to 0.
    const CardSuit afterTrump = kPlainSuits[static_cast<int>(trump) % CountOf(kPlainSuits)];
    return LastTavik(TavikOption::Take, trump == suit_I ? suit_H : afterTrump);
}

CardValue SimpleBot::GiveTavik() const {
    if (!_args.Table.empty()) return LastTavik(TavikOption::Play);
    const CardSuit trump = _args.PlainTrumpSuit();
    if (trump == suit_I) log::Error("GiveTavik: Invalid Suit or trumpless game");
    return LastTavik(TavikOption::TakeMax, trump == suit_I ? suit_H : trump);
}

CardValue SimpleBot::LastTavik(TavikOption option, CardSuit suit) const {
    // back() needs a playable Tavik card, which useTavik in HitTrumpNotT ensures while the hand is
    // not empty.
    CardValue card = FilterTavik(_args.ValidCurrentHand).back();
    card.SetOption(option, suit);
    return card;
}

CardValue SimpleBot::HitTake() const {
    const CardList& valid = _args.ValidCurrentHand;
    const CardSuit trump = _args.PlainTrumpSuit();
    if (_args.Table.empty()) return GetMinCardNotT(valid, trump);
    const CardList beating = CulcCardsValidCoverNotT(valid, _args.Table, trump);
    return GetMaxCardNotT(beating.empty() ? valid : beating, trump);
}

CardValue SimpleBot::HitGive() const {
    const CardList& valid = _args.ValidCurrentHand;
    const CardSuit trump = _args.PlainTrumpSuit();
    if (_args.Table.empty()) {
        const CardValue honour = GetMaxNotTrumpQKA(valid, trump);
        if (honour.Suit != suit_I) return honour;
        const CardValue lowest = GetMinCardNotT(valid, trump);
        return Checked(lowest, "Error in HitTake: Hit First Error. Card = " + lowest.ToString());
    }
    const CardList beating = CulcCardsValidCoverNotT(valid, _args.Table, trump);
    if (beating.empty()) return GetMinCardNotT(valid, trump);
    // After the last seat nobody can top the card, so it spends the lowest in the list; earlier
    // seats use the highest.
    return _args.Table.size() == kSeatCount - 1 ? GetMinCardNotT(beating, trump) : GetMaxCardNotT(beating, trump);
}

}  // namespace tavik
