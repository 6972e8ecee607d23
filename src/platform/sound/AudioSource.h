#pragma once

#include <string>

#include "platform/sound/Mixer.h"

namespace tavik {

/// Plays one clip at a time into a group of the mixer, and falls silent when destroyed.
class AudioSource {
public:
    AudioSource(Mixer& mixer, std::string group) : _mixer(mixer), _playback{.Group = std::move(group)} {}
    ~AudioSource() { Stop(); }
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::string& Clip() const { return _playback.Clip; }
    bool Loops() const { return _playback.Loop; }
    /// Chooses what the next `Play` plays.
    void SetClip(std::string clip, bool loop);

    float Volume() const { return _playback.Volume; }
    void SetVolume(float volume);
    float Pitch() const { return _playback.Pitch; }
    void SetPitch(float pitch);

    /// Cuts off whatever it was playing.
    void Play(float position = 0);
    void Stop() { _mixer.Stop(_voice); }
    bool IsPlaying() const { return _mixer.IsPlaying(_voice); }

private:
    Mixer& _mixer;
    Playback _playback;
    Mixer::Voice _voice = 0;
};

}  // namespace tavik
