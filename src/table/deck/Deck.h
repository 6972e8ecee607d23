#pragma once

#include <optional>
#include <vector>

#include "core/Anchor.h"
#include "engine/Component.h"
#include "table/card/Card.h"

namespace tavik {

class DeckAnimation;
class DeckShadowStay;
class DistributionOnAce;

/// The undealt cards, as a slanted stack. It deals, turns up the trump and runs the draw for the first dealer, and
/// reports each stage to the `TableHost`.
class Deck : public Component {
public:
    Ref<tavik::DeckAnimation> DeckAnimation;
    Ref<Node> TablePosition;
    Ref<DeckShadowStay> DeckShadowStay1, DeckShadowStay2;
    Ref<tavik::DistributionOnAce> DistributionOnAce;

    /// A whole deal, or with neither trump suit nor trump card the first part of a split one. Each card of `hands`
    /// has the seat it goes to as its place code.
    void DistributionStart(int deckLength, CardList hands, CardSuit trumpSuit, std::optional<CardValue> trump,
                           int dealer, Anchor dealerAnchor);
    /// The rest of a split deal.
    void DistributionContinue(CardList hands, CardSuit trumpSuit);
    /// Without animation: on the table under its trump card, in the dealer's hand in mid-split, or else away.
    void SetCards(int count, CardSuit trumpSuit, std::optional<CardValue> trump, bool split, int dealer,
                  Anchor dealerAnchor);
    /// Deals `table` face up round the seats as far as its first ace.
    void RunDistributionOnAce(int deckLength, CardList table, std::optional<CardValue> firstCardOnAce);
    /// Leaves the table, a while after the end of a deal.
    void Hide();
    void SetDefaultState();

    void Start() override;

    /// The top card is the last.
    const Cards& GetCards() const { return _cards; }

private:
    void GetCardsFromPool(int deckLength);
    void LocateCards();
    void ReturnCardsToPool() { ReturnToPool(_cards); }
    /// Null, and logged, when the deck has run out.
    Card* TakeTopCard();
    void SetStayShadowState(bool value);
    void MoveOutOfSight();
    /// A deck that lies at its place on the table moves with it.
    void FitScreen();

    void GiveCards(int startIndex, float delay);
    std::optional<CardValue> TakeValueFor(int seat);
    void FinishDealing();
    void TurnTrump();
    void OnTrumpLaidDown();

    void DistributionOnAceDropCards();
    void PlayAnimationDistributionOnAceEnd();

    Cards _cards;

    CardList _table;
    std::optional<CardValue> _firstCardOnAce;
    int _dealerOnAcePosition = 1;
    Anchor _gameLeaderAnchor = Anchor::Bot;

    Anchor _dealerAnchor = Anchor::Bot;
    /// Still to be dealt.
    CardList _hands;
    std::optional<CardValue> _trump;
    CardSuit _trumpSuit = CardSuit::suit_I;
    int _dealer = 1;
    Vec3 _tablePlace;
};

}  // namespace tavik
