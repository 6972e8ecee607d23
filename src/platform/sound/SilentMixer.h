#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sound/Mixer.h"

namespace tavik {

/// The mixer of a machine without a sound device, and of tests: it makes no sound, but its voices take their time and
/// it remembers what was played.
class SilentMixer final : public Mixer {
public:
    /// The length of a clip whose name ends in "music", and of any other.
    static constexpr float kMusicSeconds = 60;
    static constexpr float kEffectSeconds = 0.5f;

    /// `clock` tells the time in seconds.
    explicit SilentMixer(std::function<double()> clock) : _clock(std::move(clock)) {}

    /// The clips that were started most recently, a few dozen at most, oldest first.
    const std::deque<std::string>& Played() const { return _played; }
    /// What would be heard now, oldest first.
    std::vector<Playback> Playing() const;

    float Length(const std::string& clip) override;
    Voice Play(const Playback& playback, float position) override;
    void Adjust(Voice voice, float volume, float pitch) override;
    void Stop(Voice voice) override { _voices.erase(voice); }
    bool IsPlaying(Voice voice) const override;

private:
    struct Sounding {
        Playback playback;
        double secondsLeft;  // of the clip, as of `_lastTime`
    };

    void OnSettingsChanged() override { CatchUp(); }
    bool IsOver(const Sounding& sounding) const;
    double SecondsPlayed() const { return _held ? 0 : _clock() - _lastTime; }
    void CatchUp();

    std::function<double()> _clock;
    double _lastTime = 0;
    bool _held = false;
    std::map<Voice, Sounding> _voices;
    Voice _lastVoice = 0;
    std::deque<std::string> _played;
};

}  // namespace tavik
