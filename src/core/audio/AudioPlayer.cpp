/*
 * Plays effects on a fixed set of sources that Init creates and Play uses in turn. Play looks the
 * entry up, picks one of its clips, and gives the next source the clip and its volume. The master
 * volume goes to the mixer instead, so changing it leaves the volumes of the sources alone.
 */
#include "core/audio/AudioPlayer.h"

#include <algorithm>

#include "core/audio/AudioGroups.h"
#include "core/audio/AudioInfoContainer.h"
#include "engine/Application.h"

namespace tavik {

void AudioPlayer::Init(int sourcesCount, const std::string& group, float volume, bool enabled) {
    // A deque builds the sources in place and doesn't move them as more are added.
    for (int i = 0; i < sourcesCount; ++i) _audioSources.emplace_back(AppMixer(), group);
    _enabledInit = enabled;
    _volumeInit = volume;
    Invoke(
        [this] {
            SetSoundsEnabled(_enabledInit);
            SetVolume(_volumeInit);
        },
        kApplyDelay);
}

void AudioPlayer::Play(std::string_view name, float volume, float playbackPosition) {
    if (_audioSources.empty() || !SoundsContainer || !_soundsEnabled) return;
    const AudioClipInfo entry = SoundsContainer->GetAudioClipInfo(name);
    if (entry.clips.empty()) return;

    const int choices = static_cast<int>(entry.clips.size());
    const std::string& clip = entry.clips[choices > 1 ? App().Dice().Range(0, choices) : 0];
    // A solo clip never overlaps itself: while it sounds, a new request is dropped, or with
    // priority cuts it off and starts it again.
    if (entry.solo && IsPlaying(clip)) {
        if (!entry.priority) return;
        Stop(clip);
    }

    // The next source is taken even if it still plays, so with ten sources the eleventh sound
    // takes over the one used first.
    AudioSource& source = _audioSources[_currentSource];
    // A request of 0.5 for an entry of 0.8 plays at 0.4, and one of -1 plays at 0.8.
    source.SetVolume((volume >= 0 ? volume : 1) * entry.volume);
    source.SetClip(clip, entry.loop);
    source.Play(playbackPosition);
    _currentSource = (_currentSource + 1) % _audioSources.size();
}

void AudioPlayer::Stop(std::string_view clipName) {
    for (AudioSource& source : _audioSources) {
        if (source.Clip() == clipName) source.Stop();
    }
}

void AudioPlayer::Stop() {
    for (AudioSource& source : _audioSources) source.Stop();
}

void AudioPlayer::SetVolume(float volume) {
    _volumeInit = volume;
    AppMixer().SetParameter(Mixer::kSoundVolume, VolumeToDecibels(volume));
}

void AudioPlayer::SetSoundsEnabled(bool enabled) {
    if (!enabled) Stop();
    _soundsEnabled = _enabledInit = enabled;
}

bool AudioPlayer::IsPlaying(std::string_view clipName) const {
    return std::ranges::any_of(_audioSources, [clipName](const AudioSource& source) {
        return source.IsPlaying() && source.Clip() == clipName;
    });
}

}  // namespace tavik
