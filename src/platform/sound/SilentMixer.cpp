#include "platform/sound/SilentMixer.h"

namespace tavik {
namespace {

/// Enough for a test to see what a screen played. A game without a sound device plays through this mixer as long as it
/// runs, and would otherwise hold thousands of names, their number growing game after game until the bound.
constexpr std::size_t kMostRemembered = 64;

}  // namespace

std::vector<Playback> SilentMixer::Playing() const {
    std::vector<Playback> playing;
    for (const auto& [voice, sounding] : _voices) {
        if (!IsOver(sounding)) playing.push_back(sounding.playback);
    }
    return playing;
}

float SilentMixer::Length(const std::string& clip) {
    return clip.ends_with("music") ? kMusicSeconds : kEffectSeconds;
}

Mixer::Voice SilentMixer::Play(const Playback& playback, float position) {
    CatchUp();
    if (_played.size() == kMostRemembered) _played.pop_front();
    _played.push_back(playback.Clip);
    _voices[++_lastVoice] = {playback, Length(playback.Clip) - position};
    return _lastVoice;
}

void SilentMixer::Adjust(Voice voice, float volume, float pitch) {
    CatchUp();
    if (const auto found = _voices.find(voice); found != _voices.end()) {
        found->second.playback.Volume = volume;
        found->second.playback.Pitch = pitch;
    }
}

bool SilentMixer::IsPlaying(Voice voice) const {
    const auto found = _voices.find(voice);
    return found != _voices.end() && !IsOver(found->second);
}

bool SilentMixer::IsOver(const Sounding& sounding) const {
    return !sounding.playback.Loop && sounding.secondsLeft <= SecondsPlayed() * sounding.playback.Pitch;
}

void SilentMixer::CatchUp() {
    std::erase_if(_voices, [this](const auto& voice) { return IsOver(voice.second); });
    for (auto& [voice, sounding] : _voices) sounding.secondsLeft -= SecondsPlayed() * sounding.playback.Pitch;
    _lastTime = _clock();
    _held = IsPaused();
}

}  // namespace tavik
