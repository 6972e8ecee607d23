#pragma once

#include "engine/Component.h"

namespace tavik {

class Shape;

/// The shadow that a lifted card or deck casts on the table. A body is drawn larger the higher it is, so its scale
/// tells how far away and how soft its shadow falls. The shadow's node is a child of the body.
class ProjectedShadow : public Component {
public:
    /// The body.
    Ref<Node> transformContainer;
    Ref<Shape> projector;

    /// Only the top graphics quality has these shadows.
    static bool IsAffordable();
    /// 0, the softest, for a body at full size; 6 for one that lies on the table.
    static int FrameIndex(float scale);

    void Start() override;
    void LateUpdate() override;

protected:
    /// A shadow that `narrows` does so as its body turns over.
    ProjectedShadow(bool narrows, float opacity) : _narrows(narrows), _opacity(opacity) {}

    static constexpr float kOpacity = 0.35f;
    static constexpr float kFastOpacity = 0.3f;

private:
    bool _narrows;
    float _opacity;
};

struct CardShadow : ProjectedShadow {
    CardShadow() : ProjectedShadow(true, kOpacity) {}
};

struct DeckShadow : ProjectedShadow {
    DeckShadow() : ProjectedShadow(false, kOpacity) {}
};

/// The plainer kind, alike for a card and for the deck.
struct CardShadowFast : ProjectedShadow {
    CardShadowFast() : ProjectedShadow(false, kFastOpacity) {}
};
using DeckShadowFast = CardShadowFast;

}  // namespace tavik
