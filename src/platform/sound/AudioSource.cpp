/*
 * One playback record keeps the settings between plays; volume and pitch are also passed on to the
 * current voice.
 */
#include "platform/sound/AudioSource.h"

namespace tavik {

void AudioSource::SetClip(std::string clip, bool loop) {
    _playback.Clip = std::move(clip);
    _playback.Loop = loop;
}

void AudioSource::SetVolume(float volume) {
    _playback.Volume = volume;
    _mixer.Adjust(_voice, _playback.Volume, _playback.Pitch);
}

void AudioSource::SetPitch(float pitch) {
    _playback.Pitch = pitch;
    _mixer.Adjust(_voice, _playback.Volume, _playback.Pitch);
}

void AudioSource::Play(float position) {
    // Must come first, since the next line overwrites the only number that reaches the old voice.
    Stop();
    _voice = _mixer.Play(_playback, position);
}

}  // namespace tavik
