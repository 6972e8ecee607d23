#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace tavik {

class AudioInfoContainer;
class SoundTrack;
struct AudioClipInfo;

/// Plays the music of the main menu and of the table, over and over, and cross-fades from one to the other.
class AudioMusicPlayer : public Component {
public:
    Ref<AudioInfoContainer> MusicContainer;
    float fadeRate = 2;

    void Init(std::string group, float volume, bool enabled);

    /// A scene without music of its own keeps what is playing.
    void LevelWasLoaded(std::string_view levelName);
    void Stop();

    void SetVolume(float volume);
    bool MusicEnabled() const { return _musicEnabled; }
    void SetMusicEnabled(bool enabled);

private:
    AudioClipInfo CurrentEntry() const;
    void StartTrack(const AudioClipInfo& entry);
    void OnDestroySound(SoundTrack& track, bool atEndOfSound, float timeOffset);
    Routine FadeOut(Ref<SoundTrack> track);
    Routine FadeIn(Ref<SoundTrack> track, float volume);
    void FadeStep(SoundTrack& track, float target) const;

    bool _musicEnabled = true;
    std::string _menuClip = "main menu music";
    std::string _gamePlayClip = "game play music";
    std::string _mixerGroup;
    Ref<SoundTrack> _currentTrack;
    Task _fadeIn;
    bool _isMenu = false;
    bool _enabledInit = true;
    float _volumeInit = 1;
};

}  // namespace tavik
