/*
 * Collects the tweens of a view so that they can be stopped together, dropping finished ones
 * whenever another is added.
 */
#include "core/ui/AnimationKiller.h"

#include <algorithm>

namespace tavik {

Tween AnimationKiller::AddTween(Tween tween) {
    std::erase_if(_tweens, [](const Tween& old) { return !old.IsActive(); });
    return _tweens.emplace_back(std::move(tween));
}

void AnimationKiller::KillAllAnimations() {
    // The list is emptied first, so a tween added while these are being killed cannot disturb the
    // loop.
    for (const Tween& tween : std::exchange(_tweens, {})) tween.Kill();
}

bool AnimationKiller::IsAnimated() const {
    return std::ranges::any_of(_tweens, &Tween::IsPlaying);
}

}  // namespace tavik
