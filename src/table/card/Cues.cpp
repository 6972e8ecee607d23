/*
 * Makes sounds and vibrations that fire when a timeline reaches their step, while Rub reads the
 * haptic setting as soon as it is called.
 */
#include "table/card/Cues.h"

#include "core/audio/Sound.h"

namespace tavik::cue {

Tween Sound(std::string_view name) {
    return Call([name] { sound::Play(name); });
}

Tween Vibration(MyHapticType kind) {
    return Call([kind] { HapticManager::Trigger(kind); });
}

Tween Rub(float seconds) {
    if (!HapticManager::IsHapticEnabled()) return Strand();
    return HapticManager::Vibrate({0.153f, 0.17f}, {0.11f, 0.3f}, seconds);
}

}  // namespace tavik::cue
