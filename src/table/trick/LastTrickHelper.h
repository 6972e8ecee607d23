#pragma once

#include "engine/Component.h"
#include "engine/motion/Tween.h"
#include "table/Sides.h"
#include "table/card/Card.h"

namespace tavik {

class Graphic;

/// The peek at the last trick: copies of its cards come in from the winner's side over the darkened table.
class LastTrickHelper : public Component {
public:
    /// Where each side's card lies in `Mover`.
    BySide<Ref<Node>> Positions;
    /// Where `Mover` waits, off the screen.
    BySide<Ref<Node>> MoverPositions;
    /// Carries the cards. Its parent lies at the world's origin.
    Ref<Node> Mover;
    Ref<Graphic> Blackout;
    Ref<Node> GamePlayLockCollider;

    void SetCards(const CardList& cardValues, Anchor lastWinnerAnchor);
    const Cards& GetCards() const { return _cards; }

    // Either takes over from the other in mid-way.
    void Show();
    void Hide();

    void FastHide();
    void SetDefaultState();
    void ReturnCardsToPool() { ReturnToPool(_cards); }

private:
    void SetShown(bool shown);
    Vec3 RestPoint() const;
    /// 0 in the middle of the table, 1 at the rest point.
    float ShareOfWayOut() const;

    Cards _cards;
    Anchor _lastWinnerAnchor = Anchor::Bot;
    Sequence _sequence;
};

}  // namespace tavik
