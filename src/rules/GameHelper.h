#pragma once

// The rules of the game.
//
// Four players play 24 deals: of one to eight cards each, four of nine, eight down to one, and four more of nine. A
// short game has only the nine-card deals. The deck runs from six to ace and has two wild cards, the Tavik cards;
// all rule sets but Classic leave out the black sixes.
//
// The card after the last one dealt is turned up and names the trump suit; a Tavik card there means no trumps. When
// no card is left over, the first player names the trump suit after seeing three cards. Everyone then bids the tricks
// they will take, and the last bidder may not make the bids add up to the tricks there are.
//
// A player must follow the led suit, or else play a trump, or else may play anything. The highest trump takes the
// trick, or without one the highest card of the led suit. A Tavik card may be played at any time. Following, it beats
// everything before it or is put under and loses. Leading, it names a suit and stands in as its highest card, which
// the others must answer with their highest, or as its lowest.

#include <algorithm>
#include <string>
#include <vector>

#include "base/Random.h"
#include "rules/CardValue.h"

namespace tavik {

inline constexpr int kLastPhase = 24;
inline constexpr int kLongestDeal = 9;

constexpr bool IsPhase(int phase) {
    return phase >= 1 && phase <= kLastPhase;
}

namespace GameHelper {

/// Cards per player; 0 for a phase that does not exist.
int LengthDistributionByPhase(int gamePhase);

/// 38 cards, or 36 when `popular`.
CardList GetDeck(bool popular);
inline CardList GetDeck(GameRules rules) {
    return GetDeck(rules != GameRules::Classic);
}
void ShuffleCards(CardList& deck, int iterations, Random& dice);
/// Back into the deck, without options.
void ClearCards(CardList& cards);
/// Deals `length` cards to each seat from the top, and turns up the next.
void Distribution(CardList& cards, int length);
/// Deals exactly the given hands and trump card.
void Distribution(CardList& cards, const CardList& hands, const std::optional<CardValue>& trump);

constexpr int NormalizeStatus(int status) {
    return WrapSeat(status);
}
CardList ExtractCardValuesWithStatus(const CardList& cards, int status);
inline CardList ExtractCardsWithStatus(const CardList& cards, int status) {
    return ExtractCardValuesWithStatus(cards, status);
}
const CardValue* GetFirstCardWithStatus(const CardList& cards, int status);

/// The led card of an unfinished trick, whatever the order of the list.
const CardValue* CalcFirstDroppedOnTableCardPosition(const CardList& cardsOnTable);
/// Puts a trick into play order, given the seat to play (or, of a whole trick, the seat that played last).
void SortTableCardsByStatus(CardList& table, int waitFor);

/// The cards of the hand that may be played.
CardList ValidateHand(const CardList& hand, const CardList& cardsOnTable, CardSuit trumpSuit);
/// Of four cards in play order.
const CardValue* CalculateWinner(const CardList& cards, CardSuit trumpSuit);
bool CoverCurrentWonCard(const CardValue& current, const CardValue& next, CardSuit trumpSuit);

/// Where a card's suit comes in a laid-out hand: Tavik cards, trumps, hearts, diamonds, clubs, spades. -1 if hidden.
int DisplayGroup(const CardValue& card, CardSuit trumpSuit);

/// Sorts card views by falling rank; `valueOf` gives a view's card.
template <class View, class ValueOf>
void SortCardValuesByRank(std::vector<View>& views, ValueOf valueOf) {
    std::ranges::stable_sort(views, std::greater(), [&](const View& view) { return valueOf(view).Rank; });
}

/// The views in the order of a laid-out hand, without the hidden cards.
template <class View, class ValueOf>
std::vector<View> SortCards(std::vector<View> views, CardSuit trumpSuit, ValueOf valueOf) {
    const auto group = [&](const View& view) { return DisplayGroup(valueOf(view), trumpSuit); };
    std::erase_if(views, [&](const View& view) { return group(view) < 0; });
    SortCardValuesByRank(views, valueOf);
    std::ranges::stable_sort(views, {}, group);
    return views;
}

/// For the debug finish: bids and tricks of a whole game that put the seat `position` in the given place.
std::string GetPrecalculatedScoreList(int position, int place, bool isShort);

}  // namespace GameHelper

/// How the bots weigh one card against another.
namespace GameHelperCards {
const CardValue& MinCard(const CardValue& card1, const CardValue& card2, CardSuit trumpSuit);
const CardValue& MaxCard(const CardValue& card1, const CardValue& card2, CardSuit trumpSuit);
bool IsCover(const CardValue& hitCard, const CardValue& tableCard, CardSuit trumpSuit);
}  // namespace GameHelperCards

}  // namespace tavik
