/*
 * Ranks a pair of cards in two ways: MinCard and MaxCard compare their worth to a bot through
 * Weight, whatever suit was led, while IsCover tells whether one card beats the other.
 */
#include <utility>

#include "rules/GameHelper.h"

namespace tavik::GameHelperCards {
namespace {

/// Tavik cards above trumps above the rest, then by rank.
std::pair<int, CardRank> Weight(const CardValue& card, CardSuit trumpSuit) {
    return {card.IsTavik() ? 2 : card.IsTrump(trumpSuit) ? 1 : 0, card.Rank};
}

}  // namespace

const CardValue& MinCard(const CardValue& card1, const CardValue& card2, CardSuit trumpSuit) {
    if (card1.IsTavik() && card2.IsTavik()) return IsPlainSuit(trumpSuit) ? card2 : card1;
    return Weight(card2, trumpSuit) < Weight(card1, trumpSuit) ? card2 : card1;
}

const CardValue& MaxCard(const CardValue& card1, const CardValue& card2, CardSuit trumpSuit) {
    return Weight(card2, trumpSuit) < Weight(card1, trumpSuit) ? card1 : card2;
}

bool IsCover(const CardValue& hitCard, const CardValue& tableCard, CardSuit trumpSuit) {
    // Tested first, so a Tavik card laid on another covers it, while no other card covers a Tavik
    // card.
    if (hitCard.IsTavik() || tableCard.IsTavik()) return hitCard.IsTavik();
    return hitCard.Suit == tableCard.Suit ? hitCard.Rank > tableCard.Rank : hitCard.IsTrump(trumpSuit);
}

}  // namespace tavik::GameHelperCards
