#pragma once

#include <optional>

#include "base/Random.h"
#include "rules/CardValue.h"

// The bots' ways of looking through a list of cards. `trump` is `suit_I` in a deal without trumps.
namespace tavik::bot {

using Choice = std::optional<CardValue>;

CardList FilterTavik(const CardList& cards);
CardList FilterNotTavik(const CardList& cards);
CardList FilterNotTrump(const CardList& cards, CardSuit trump);
CardList FilterSuit(const CardList& cards, CardSuit suit);
CardList FilterRank(const CardList& cards, CardRank rank);
/// Neither trumps nor Tavik cards.
CardList FilterPlain(const CardList& cards, CardSuit trump);

int AceCount(const CardList& cards);
int KingCount(const CardList& cards);
int QueenCount(const CardList& cards);
int TrumpCount(const CardList& cards, CardSuit trump);
int TavikCount(const CardList& cards);

// Each of these gives nothing for an empty list.
Choice First(const CardList& cards);
Choice AnyOf(const CardList& cards, Random& dice);
Choice Highest(const CardList& cards, CardSuit trump);
Choice Lowest(const CardList& cards, CardSuit trump);
Choice MinNotTavik(const CardList& cards, CardSuit trump);

/// A suit from clubs up to `last`.
CardSuit RandomSuit(Random& dice, CardSuit last = CardSuit::suit_H);
/// The longest suit in which an ace still counts as a sure trick.
int ShortSuitLimit(int dealLength);
/// Gives a Tavik card an option that fits its place in the trick, if it has none.
void FitTavikOption(CardValue& card, bool leading, Random& dice);

}  // namespace tavik::bot
