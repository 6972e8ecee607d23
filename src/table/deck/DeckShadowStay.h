#pragma once

#include "base/Geometry.h"
#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class Graphic;

/// A soft shadow under the resting deck, which fades in as the deck is put down.
class DeckShadowStay : public Component {
public:
    Ref<Graphic> spriteRenderer;

    /// A thin deck casts none. With `shift`, the shadow falls away from the bottom card.
    void Activate(int cardsCount, bool shift, Vec3 lastCardPosition, Vec3 lastCardRtation);
    void Deactivate();

private:
    Sequence _fade;
};

}  // namespace tavik
