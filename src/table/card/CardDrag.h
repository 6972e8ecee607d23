#pragma once

#include "base/Geometry.h"
#include "engine/Component.h"

namespace tavik {

class Card;
class MeshBend;

/// Lets the player pull a card up out of the hand. It is played if it is let go clear of the hand.
class CardDrag : public Component {
public:
    Ref<tavik::Card> Card;
    Ref<MeshBend> Bend;

    /// How far above the bottom of the screen the centres of the own hand's cards rest.
    static constexpr float kFloorHeight = 12.2f;

    /// True from the press to the release.
    bool Drag() const { return _drag; }

    // `pointer` is in world units.
    void OnPress(Vec2 pointer);
    void OnDrag(Vec2 pointer);
    void OnRelease();
    /// Ends the drag without playing the card.
    void Cancel();

    void SetDefaultState() { _drag = _gripped = false; }

private:
    bool CanMove() const;
    void Grip(Vec2 pointer);
    float ReleaseLine() const;

    Vec2 _offset;
    bool _drag = false;
    bool _gripped = false;  // `_offset` belongs to this press
};

}  // namespace tavik
