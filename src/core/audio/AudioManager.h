#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/ManagerArgs.h"
#include "platform/sound/Mixer.h"

namespace tavik {

class AudioMusicPlayer;
class AudioPlayer;

struct AudioManagerArgs : ManagerArgs {
    bool SoundsEnabled = true;
    bool MusicEnabled = true;
    float SoundsVolume = 1;
    float MusicVolume = 1;
    std::string SoundsGroup = Mixer::kSoundsGroup;
    std::string MusicGroup = Mixer::kMusicGroup;
    /// The packaged JSON files that list the entries of the two containers.
    std::string SoundsAudioContainerTemplate = "Tavik Legacy/Audio/Sounds.json";
    std::string MusicAudioContainerTemplate = "Tavik Legacy/Audio/Music.json";
};

/// Plays named effects and the music of the open scene, and keeps the player's two switches and two volumes.
class AudioManager : public Component {
public:
    Ref<AudioPlayer> SoundsPlayer;
    Ref<AudioMusicPlayer> MusicPlayer;

    void Init(const AudioManagerArgs& args);

    /// A negative volume is the entry's own. An unknown name plays nothing.
    void PlaySound(std::string_view name, float volume = -1, float playbackPosition = 0);
    void StopSound(std::string_view name);

    // The setters also write to the preferences. Volumes run from 0 to 1.
    float SoundsVolume() const { return _soundVolume; }
    void SetSoundsVolume(float volume);
    bool SoundsEnabled() const { return _soundEnabled; }
    void SetSoundsEnabled(bool enabled);
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float volume);
    bool MusicEnabled() const { return _musicEnabled; }
    void SetMusicEnabled(bool enabled);

    void OnApplicationPause(bool paused) override;

private:
    void FollowScenes();
    void StopSound();

    bool _musicEnabled = true;
    bool _soundEnabled = false;
    float _musicVolume = 1;
    float _soundVolume = 1;
};

}  // namespace tavik
