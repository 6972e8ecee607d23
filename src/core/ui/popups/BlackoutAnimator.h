#pragma once

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class Graphic;

/// Fades the dimmed backdrop that a scene's popups share.
class BlackoutAnimator : public Component {
public:
    Ref<Graphic> Blackout;

    void Show();
    void Hide();

private:
    Sequence _sequence;
};

}  // namespace tavik
