#pragma once

#include "core/ui/AnimationKiller.h"
#include "table/Sides.h"
#include "table/card/Card.h"

namespace tavik {

/// Holds the face-up cards of the draw for the first dealer, and carries them off to the seat that got the ace.
class DistributionOnAce : public AnimationKiller {
public:
    Ref<Node> FirstCardPosition;
    BySide<Ref<Node>> CardOnTablePositions;

    void ReceiveFirstCard(Card& card, Anchor dealerAnchor);
    void ReceiveCard(Card& card, Anchor dealerAnchor, Anchor destinationAnchor, float delay);
    void TakeCardsAway(float duration, float delay);
    const Cards& GetCards() const { return _cards; }

    void ReturnCardsToPool() { ReturnToPool(_cards); }
    void SetDefaultState();

private:
    void Hold(Card& card);

    Cards _cards;
    Anchor _destinationAnchor = Anchor::Bot;
};

}  // namespace tavik
