/*
 * Supplies the mixer, registering a silent one on first need, and converts volumes to decibels.
 */
#include "core/audio/AudioGroups.h"

#include <cmath>

#include "engine/Application.h"
#include "platform/sound/SilentMixer.h"

namespace tavik {

Mixer& AppMixer() {
    if (Mixer* mixer = App().Find<Mixer>()) return *mixer;
    return App().Provide<Mixer>(
        std::shared_ptr<Mixer>(std::make_shared<SilentMixer>([&clock = App().Time()] { return clock.RealTime(); })));
}

float VolumeToDecibels(float volume) {
    // Keeps zero from `log10`; 0.5 gives about -6.
    if (volume < 0.0001f) return -80;
    return volume > 0.9999f ? 0 : 20 * std::log10(volume);
}

}  // namespace tavik
