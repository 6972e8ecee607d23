#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

/// The base of a view whose tweens are stopped all at once: `AddTween(NewSequence()).Append(...)`.
class AnimationKiller : public Component {
public:
    /// Registers a tween that is being played, and returns it.
    Tween AddTween(Tween tween);
    /// Stops every registered tween where it stands.
    void KillAllAnimations();
    bool IsAnimated() const;

private:
    std::vector<Tween> _tweens;
};

}  // namespace tavik
