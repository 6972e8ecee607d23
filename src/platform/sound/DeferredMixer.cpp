/*
 * Voice numbers are offset by the highest one given before the last replacement, so numbers from
 * an earlier mixer reach nothing.
 */
#include "platform/sound/DeferredMixer.h"

#include <algorithm>

namespace tavik {

void DeferredMixer::Replace(std::unique_ptr<Mixer> mixer) {
    _mixer = std::move(mixer);
    // After 7 as the last number given, the new mixer's voice 1 becomes 8, while 7 maps to 0.
    _firstOfCurrent = _lastGiven;
    HandOverSettings();
}

Mixer::Voice DeferredMixer::Play(const Playback& playback, float position) {
    const Voice voice = _mixer->Play(playback, position);
    // Shifted, a 0 could become an earlier voice's number.
    if (voice == 0) return 0;
    _lastGiven = std::max(_lastGiven, _firstOfCurrent + voice);
    return _firstOfCurrent + voice;
}

void DeferredMixer::Adjust(Voice voice, float volume, float pitch) {
    if (const Voice inner = Inner(voice)) _mixer->Adjust(inner, volume, pitch);
}

void DeferredMixer::Stop(Voice voice) {
    if (const Voice inner = Inner(voice)) _mixer->Stop(inner);
}

bool DeferredMixer::IsPlaying(Voice voice) const {
    const Voice inner = Inner(voice);
    return inner != 0 && _mixer->IsPlaying(inner);
}

void DeferredMixer::HandOverSettings() {
    // Both volumes and the pause are sent again whichever of them changed.
    for (const char* name : {kSoundVolume, kMusicVolume}) _mixer->SetParameter(name, Parameter(name));
    _mixer->SetPaused(IsPaused());
}

}  // namespace tavik
