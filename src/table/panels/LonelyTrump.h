#pragma once

#include <array>

#include "core/Anchor.h"
#include "engine/Component.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/Tween.h"

namespace tavik {

enum class CardSuit;
class Image;

/// The marker of a trump suit that a player chose, which lies where a deal's trump card would.
class LonelyTrump : public Component {
public:
    Ref<Node> Container;
    Ref<Image> Renderer;
    /// By `CardSuit`.
    std::array<Sprite, 6> SuitSprites;
    Ref<Node> DefaultPosition;

    void Show(CardSuit suit);
    /// Flies in from the side of the player who chose it.
    void PlayAnimationShow(CardSuit suit, Anchor anchor);
    void PlayAnimationHide();
    void SetDefaultState();
    void KillAnimations() { _sequence.Kill(); }

private:
    Sequence _sequence;
    bool _isOpen = false;
};

/// In the world, among the cards.
LonelyTrump& BuildLonelyTrump(Node& parent, Node& place);

}  // namespace tavik
