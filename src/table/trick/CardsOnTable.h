#pragma once

#include "engine/Component.h"
#include "table/Sides.h"
#include "table/card/Card.h"

namespace tavik {

class LastTrick;

/// How much deeper than its turn a card lies that was put under.
inline constexpr float kPutUnderDepth = 8;

/// The cards of the trick in progress, each at its seat's place in the middle, later cards on top.
class CardsOnTable : public Component {
public:
    BySide<Ref<Node>> Positions;
    /// Takes over the cards of a complete trick.
    Ref<LastTrick> Sweep;

    void Init() { ReturnCardsToPool(); }
    int CardsCount() const { return static_cast<int>(_cards.size()); }
    /// In the order in which they came.
    const Cards& GetCards() const { return _cards; }

    void ReceiveHitCard(Card& card, Anchor anchor);
    /// Sweeps the trick to the winner's side.
    void GrabTrick(Anchor anchor);
    /// Lays a trick out without animation.
    void SetCards(const CardList& cardValues);
    /// How much nearer than the led card, played from `firstPosition`, the card from `position` lies.
    static float CalcDepth(int position, int firstPosition);

    void ReturnCardsToPool() { ReturnToPool(_cards); }
    void SetDefaultState() { ReturnCardsToPool(); }

private:
    Cards _cards;
};

}  // namespace tavik
