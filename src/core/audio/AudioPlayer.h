#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "platform/sound/AudioSource.h"

namespace tavik {

class AudioInfoContainer;
struct AudioClipInfo;

/// Plays named effects on a fixed set of sources, used in turn.
class AudioPlayer : public Component {
public:
    /// How long after `Init` either player applies its switch and volume.
    static constexpr float kApplyDelay = 0.25f;

    Ref<AudioInfoContainer> SoundsContainer;

    void Init(int sourcesCount, const std::string& group, float volume, bool enabled);

    /// A negative volume is full volume. An unknown name plays nothing.
    void Play(std::string_view name, float volume = -1, float playbackPosition = 0);
    /// Goes by the name of the clip, not of its entry.
    void Stop(std::string_view clipName);
    void Stop();
    void LevelWasLoaded() { Stop(); }

    void SetVolume(float volume);
    bool SoundsEnabled() const { return _soundsEnabled; }
    void SetSoundsEnabled(bool enabled);

private:
    bool IsPlaying(std::string_view clipName) const;

    bool _soundsEnabled = true;
    std::deque<AudioSource> _audioSources;
    std::size_t _currentSource = 0;
    bool _enabledInit = true;
    float _volumeInit = 1;
};

}  // namespace tavik
