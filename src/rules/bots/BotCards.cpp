/*
 * Filters, counts and picks cards for the bots. The filters return new lists and leave their input
 * as it is, so they can be nested, as FilterPlain does, and the counts are the lengths of filtered
 * lists. Highest and Lowest run through Fold, which carries the best card so far. A deal without
 * trumps must be given as `suit_I` and not as `suit_T`, or the Tavik cards would be taken for
 * trumps.
 */
#include "rules/bots/BotCards.h"

#include "base/Algorithms.h"
#include "rules/GameHelper.h"

namespace tavik::bot {
namespace {

Choice Fold(const CardList& cards, CardSuit trump, decltype(GameHelperCards::MaxCard) better) {
    if (cards.empty()) return std::nullopt;
    const CardValue* best = &cards.front();
    // The new card goes first and the best so far second, which settles ties: MaxCard keeps the
    // earlier of two equal cards, MinCard takes the later.
    for (const CardValue& card : cards) best = &better(card, *best, trump);
    return *best;
}

}  // namespace

CardList FilterTavik(const CardList& cards) {
    return Filtered(cards, &CardValue::IsTavik);
}

CardList FilterNotTavik(const CardList& cards) {
    return Filtered(cards, std::not_fn(&CardValue::IsTavik));
}

CardList FilterNotTrump(const CardList& cards, CardSuit trump) {
    return Filtered(cards, [trump](const CardValue& card) { return card.Suit != trump; });
}

CardList FilterSuit(const CardList& cards, CardSuit suit) {
    return Filtered(cards, [suit](const CardValue& card) { return card.Suit == suit; });
}

CardList FilterRank(const CardList& cards, CardRank rank) {
    return Filtered(cards, [rank](const CardValue& card) { return card.Rank == rank; });
}

CardList FilterPlain(const CardList& cards, CardSuit trump) {
    return FilterNotTrump(FilterNotTavik(cards), trump);
}

int AceCount(const CardList& cards) {
    return CountOf(FilterRank(cards, CardRank::rank_A));
}

int KingCount(const CardList& cards) {
    return CountOf(FilterRank(cards, CardRank::rank_K));
}

int QueenCount(const CardList& cards) {
    return CountOf(FilterRank(cards, CardRank::rank_Q));
}

int TrumpCount(const CardList& cards, CardSuit trump) {
    return CountOf(FilterSuit(cards, trump));
}

int TavikCount(const CardList& cards) {
    return CountOf(FilterTavik(cards));
}

Choice First(const CardList& cards) {
    return cards.empty() ? Choice() : cards.front();
}

Choice AnyOf(const CardList& cards, Random& dice) {
    return cards.empty() ? Choice() : dice.Pick(cards);
}

Choice Highest(const CardList& cards, CardSuit trump) {
    return Fold(cards, trump, GameHelperCards::MaxCard);
}

Choice Lowest(const CardList& cards, CardSuit trump) {
    return Fold(cards, trump, GameHelperCards::MinCard);
}

Choice MinNotTavik(const CardList& cards, CardSuit trump) {
    return Lowest(FilterNotTavik(cards), trump);
}

CardSuit RandomSuit(Random& dice, CardSuit last) {
    // Range leaves out its upper bound, so 1 is added to let `last` itself be drawn.
    return static_cast<CardSuit>(dice.Range(static_cast<int>(CardSuit::suit_C), static_cast<int>(last) + 1));
}

int ShortSuitLimit(int dealLength) {
    return dealLength >= 6 ? 3 : 2;
}

void FitTavikOption(CardValue& card, bool leading, Random& dice) {
    // A leading Tavik card must name a suit and a following one must not; an option that already
    // fits is kept.
    if (!card.IsTavik() || NamesSuit(card.Option) == leading) return;
    if (leading) {
        card.SetOption(TavikOption::TakeMax, RandomSuit(dice, CardSuit::suit_D));
    } else {
        card.SetOption(TavikOption::Play);
    }
}

}  // namespace tavik::bot
