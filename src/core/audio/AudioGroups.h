#pragma once

#include <string>

#include "engine/Component.h"
#include "platform/sound/Mixer.h"

namespace tavik {

/// The application's mixer: a silent one unless another was provided.
Mixer& AppMixer();

/// What a volume of 0 to 1 sets a mixer parameter to.
float VolumeToDecibels(float volume);

/// The mixer and its two groups, in one place.
class AudioGroups : public Component {
public:
    Mixer& mixer = AppMixer();
    std::string MusicGroup = Mixer::kMusicGroup;
    std::string SoundsGroup = Mixer::kSoundsGroup;
};

}  // namespace tavik
