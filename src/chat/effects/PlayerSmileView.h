#pragma once

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class Graphic;
class Sprite;
class SpriteNormalizer;

/// The smile that a seat has sent: it grows over the player's picture, lingers, and bursts.
class PlayerSmileView : public Component {
public:
    Ref<SpriteNormalizer> Normalizer;
    Ref<Graphic> Image;
    Ref<Node> Rect;

    /// Cuts short one that is still showing. Does nothing without a picture.
    void ShowSmile(const Sprite& sprite);
    void Play();
    void KillAnimations() { _sequence.Kill(); }
    void SetDefaultState();

    void OnDisable() override { SetDefaultState(); }

private:
    Sequence _sequence;
};

}  // namespace tavik
