/*
 * Builds one player for effects and one for music, each on its own child node with a container
 * loaded from a packaged file, and passes the switches and volumes on to them. Init has to run
 * before the other methods, which use both players without a check. Each setter keeps three places
 * in step: the field here, the stored preference and the player. The free functions at the end
 * find the manager through application state that Init fills in, so their callers need no
 * reference to it.
 */
#include "core/audio/AudioManager.h"

#include "core/Managers.h"
#include "core/audio/AudioGroups.h"
#include "core/audio/AudioInfoContainer.h"
#include "core/audio/AudioMusicPlayer.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/Sound.h"
#include "core/preferences/UserPreferenceManager.h"

namespace tavik {
namespace {

constexpr int kSourcesCount = 10;
constexpr float kMusicStartDelay = 1;

struct StartedAudio {
    Ref<AudioManager> manager;
};

AudioInfoContainer& AddContainer(Node& player, std::string name, const std::string& resource) {
    auto& container = player.AddChild(std::move(name)).Add<AudioInfoContainer>();
    container.Load(resource);
    return container;
}

}  // namespace

void AudioManager::Init(const AudioManagerArgs& args) {
    _soundEnabled = args.SoundsEnabled;
    _soundVolume = args.SoundsVolume;
    Node& sounds = Owner().AddChild("Sounds Player");
    SoundsPlayer = sounds.Add<AudioPlayer>();
    SoundsPlayer->SoundsContainer = AddContainer(sounds, "Audio Container Sounds", args.SoundsAudioContainerTemplate);
    SoundsPlayer->Init(kSourcesCount, args.SoundsGroup, _soundVolume, _soundEnabled);

    _musicEnabled = args.MusicEnabled;
    _musicVolume = args.MusicVolume;
    Node& music = Owner().AddChild("Music Player");
    MusicPlayer = music.Add<AudioMusicPlayer>();
    MusicPlayer->MusicContainer = AddContainer(music, "Audio Container Music", args.MusicAudioContainerTemplate);
    MusicPlayer->Init(args.MusicGroup, _musicVolume, _musicEnabled);

    // Set after both players are built, so a sound asked for through sound::Play can't reach a
    // manager without them.
    App().State<StartedAudio>().manager = this;
    // The wait is longer than AudioPlayer::kApplyDelay, so the music switch has been applied by
    // the time the first scene is reported and switched-off music doesn't start.
    Invoke(&AudioManager::FollowScenes, kMusicStartDelay);
}

void AudioManager::PlaySound(std::string_view name, float volume, float playbackPosition) {
    if (_soundEnabled) SoundsPlayer->Play(name, volume, playbackPosition);
}

void AudioManager::StopSound(std::string_view name) {
    SoundsPlayer->Stop(name);
}

void AudioManager::StopSound() {
    SoundsPlayer->Stop();
}

void AudioManager::SetSoundsVolume(float volume) {
    // The exchange stores the new volume and returns the old one; an unchanged volume ends here
    // without a preference write or a mixer call.
    if (std::exchange(_soundVolume, volume) == volume) return;
    Managers::Preferences().SetSoundVolume(volume);
    SoundsPlayer->SetVolume(volume);
}

void AudioManager::SetSoundsEnabled(bool enabled) {
    Managers::Preferences().SetSoundsEnabled(enabled);
    _soundEnabled = enabled;
    SoundsPlayer->SetSoundsEnabled(enabled);
}

void AudioManager::SetMusicVolume(float volume) {
    if (std::exchange(_musicVolume, volume) == volume) return;
    Managers::Preferences().SetMusicVolume(volume);
    MusicPlayer->SetVolume(volume);
}

void AudioManager::SetMusicEnabled(bool enabled) {
    Managers::Preferences().SetMusicEnabled(enabled);
    _musicEnabled = enabled;
    MusicPlayer->SetMusicEnabled(enabled);
}

void AudioManager::OnApplicationPause(bool paused) {
    AppMixer().SetPaused(paused);
}

void AudioManager::FollowScenes() {
    // The scene that is already open is reported by hand, because the subscription below hears
    // only of scenes loaded later.
    MusicPlayer->LevelWasLoaded(App().SceneName());
    App().SceneLoaded.Subscribe(*this, [this](const std::string& scene) {
        StopSound();
        MusicPlayer->LevelWasLoaded(scene);
    });
}

void sound::Play(std::string_view name, float volume, float playbackPosition) {
    if (const auto& audio = App().State<StartedAudio>().manager) audio->PlaySound(name, volume, playbackPosition);
}

void sound::Stop(std::string_view name) {
    if (const auto& audio = App().State<StartedAudio>().manager) audio->StopSound(name);
}

}  // namespace tavik
