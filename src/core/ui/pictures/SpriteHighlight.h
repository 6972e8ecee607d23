#pragma once

#include "engine/Component.h"

namespace tavik {

class Graphic;

/// Fades a graphic in and out at a steady rate, and disables it while it is clear.
class SpriteHighlight : public Component {
public:
    Ref<Graphic> Sprite;
    bool IsActive = false;
    float MaxAplha = 0.4f;
    /// Opacity per second.
    float Speed = 3;

    /// Starts the fade; the node itself stays as it is.
    void SetActive(bool active);
    void SetDefaultState();

    void Update() override;

private:
    float _highlightAlpha = 0;
    float _lastHighlightAlpha = 0;
};

}  // namespace tavik
