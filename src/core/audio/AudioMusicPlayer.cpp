/*
 * Keeps one music track going, picked by the name of the scene. A track plays its clip once, and
 * its end makes OnDestroySound start the next, so the repeat comes from here and not from the
 * source. When the entry changes, the old track is let go and fades out while a new one fades in,
 * so two tracks overlap for a while. Fades act on the volume of a track and the master volume on
 * the mixer, so neither overwrites the other.
 */
#include "core/audio/AudioMusicPlayer.h"

#include "core/audio/AudioGroups.h"
#include "core/audio/AudioInfoContainer.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/SoundTrack.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Routine.h"

namespace tavik {
namespace {

constexpr std::string_view kScenePrefix = "legacy ";
constexpr float kFadeSharePerFrame = 0.04f;
constexpr float kFadeOutFloor = 0.1f;
constexpr float kFadeInMargin = 0.05f;
constexpr float kSilentSecondsBeforeRemoval = 2.6f;

}  // namespace

void AudioMusicPlayer::Init(std::string group, float volume, bool enabled) {
    _mixerGroup = std::move(group);
    _enabledInit = enabled;
    _volumeInit = volume;
    // The delayed call reads the fields and not the arguments, so a setter used during the wait
    // isn't undone by the starting values.
    Invoke(
        [this] {
            SetMusicEnabled(_enabledInit);
            SetVolume(_volumeInit);
        },
        AudioPlayer::kApplyDelay);
}

void AudioMusicPlayer::LevelWasLoaded(std::string_view levelName) {
    // "legacy game play" becomes "game play", so scenes with and without the prefix share their
    // music.
    if (levelName.starts_with(kScenePrefix)) levelName.remove_prefix(kScenePrefix.size());
    if (!_musicEnabled || !MusicContainer || (levelName != "main menu" && levelName != "game play")) return;

    _isMenu = levelName == "main menu";
    const AudioClipInfo entry = CurrentEntry();
    if (entry.clips.empty()) return;
    if (!_currentTrack) return StartTrack(entry);
    if (_currentTrack->AudioSrc().Clip() == entry.name) return;

    // The running fade-in holds the same track that now has to fade out, and would keep raising
    // its volume.
    _fadeIn.Cancel();
    // Without this, the end of the old track would clear _currentTrack, which by then refers to
    // the new one.
    _currentTrack->destroy_action.Unsubscribe(*this);
    StartRoutine(FadeOut(_currentTrack));
    StartTrack(entry);
    _fadeIn = StartRoutine(FadeIn(_currentTrack, entry.volume));
}

void AudioMusicPlayer::Stop() {
    if (_currentTrack) _currentTrack->DestroyTrack();
}

void AudioMusicPlayer::SetVolume(float volume) {
    _volumeInit = volume;
    AppMixer().SetParameter(Mixer::kMusicVolume, VolumeToDecibels(volume));
}

void AudioMusicPlayer::SetMusicEnabled(bool enabled) {
    _enabledInit = enabled;
    const bool wasEnabled = std::exchange(_musicEnabled, enabled);
    if (!enabled) {
        Stop();
    } else if (!wasEnabled) {
        LevelWasLoaded(App().SceneName());
    }
}

AudioClipInfo AudioMusicPlayer::CurrentEntry() const {
    return MusicContainer->GetAudioClipInfo(_isMenu ? _menuClip : _gamePlayClip);
}

void AudioMusicPlayer::StartTrack(const AudioClipInfo& entry) {
    if (entry.clips.empty()) return;
    _currentTrack = SoundTrack::PlaySound(entry.clips.front(), entry.volume, 1, 0, 0, _mixerGroup);
    _currentTrack->destroy_action.Subscribe(*this, &AudioMusicPlayer::OnDestroySound);
    _currentTrack->Owner().KeepAcrossScenes();
}

void AudioMusicPlayer::OnDestroySound(SoundTrack& track, bool atEndOfSound, float) {
    _currentTrack = nullptr;
    // A clip that cannot be played ends at once, and would be started again in every frame.
    if (_musicEnabled && atEndOfSound && track.length() > 0) StartTrack(CurrentEntry());
}

Routine AudioMusicPlayer::FadeOut(Ref<SoundTrack> track) {
    // With the default fadeRate each frame covers 2 * 0.04 = 8% of the way left, so 1 goes to
    // 0.92, then 0.846. Such steps never arrive at 0, hence the floor. The reference is tested
    // after each wait because the track may have ended by then.
    while (track && track->volume() > kFadeOutFloor) {
        FadeStep(*track, 0);
        co_await NextFrame{};
    }
    if (track) track->SetVolume(0);
    co_await Seconds{kSilentSecondsBeforeRemoval};
    if (track) track->DestroyTrack();
}

Routine AudioMusicPlayer::FadeIn(Ref<SoundTrack> track, float volume) {
    track->SetVolume(0);
    while (track && track->volume() < volume - kFadeInMargin) {
        FadeStep(*track, volume);
        co_await NextFrame{};
    }
    if (track) track->SetVolume(volume);
}

void AudioMusicPlayer::FadeStep(SoundTrack& track, float target) const {
    track.SetVolume(Lerp(track.volume(), target, Clamp01(fadeRate * kFadeSharePerFrame)));
}

}  // namespace tavik
