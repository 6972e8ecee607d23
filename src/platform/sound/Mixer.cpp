/*
 * Turns a group's decibels into the factor its voices are multiplied by, and tells the subclass
 * through `OnSettingsChanged` once a parameter or the pause has been stored.
 */
#include "platform/sound/Mixer.h"

#include <cmath>

namespace tavik {

float Mixer::Parameter(std::string_view name) const {
    const auto parameter = _parameters.find(name);
    return parameter == _parameters.end() ? 0 : parameter->second;
}

void Mixer::SetParameter(const std::string& name, float decibels) {
    _parameters[name] = decibels;
    OnSettingsChanged();
}

void Mixer::SetPaused(bool paused) {
    _paused = paused;
    OnSettingsChanged();
}

float Mixer::GainOf(std::string_view group) const {
    if (group != kSoundsGroup && group != kMusicGroup) return 1;
    // -20 dB gives 0.1; unset gives 1.
    return std::pow(10.0f, Parameter(group == kSoundsGroup ? kSoundVolume : kMusicVolume) / 20);
}

}  // namespace tavik
