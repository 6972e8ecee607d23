#pragma once

#include <optional>

#include "engine/Component.h"
#include "table/Sides.h"
#include "table/card/Card.h"

namespace tavik {

class Clip;
class ClipPlayer;

/// One sweep of a trick: the cards wait, gather on the winner's, turn face down and leave towards the winner.
///
/// Its node is the container that the clip moves. It lies at the world's origin, and so do its four slots, so turning
/// a slot swings its card round the middle of the table.
class TableAnimation : public Component {
public:
    /// Builds the slots and the clip player.
    void Init();
    void RunAnimation(Cards cards, Anchor grabAnchor);
    void MadeTransparent();
    /// Cuts the sweep short and returns its cards to the pool.
    void SetDefaultState();
    const Cards& GetCards() const { return _cards; }

private:
    void Prepare();
    void PlayAnimationClean(Anchor grabAnchor);
    void AddContainerCurves(Clip& clip, Anchor winner) const;
    void AddSlotCurves(Clip& clip, Anchor winner, Anchor side) const;

    void PlaySound1();
    void StartOfMoving();
    void EndOfAnimation() { SetDefaultState(); }

    Ref<ClipPlayer> _player;
    BySide<Ref<Node>> _slots;
    Cards _cards;
    /// When the motion starts: the last card must have landed and been seen.
    float _timeShift = 0;
    std::optional<Anchor> _putUnderAnchor;
};

}  // namespace tavik
