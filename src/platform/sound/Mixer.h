#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace tavik {

/// What to play and how.
struct Playback {
    /// The name of a packaged sound file, without its extension.
    std::string Clip;
    /// One of the mixer's groups; any other name bypasses their volumes.
    std::string Group;
    float Volume = 1;
    /// The speed: 2 is an octave up.
    float Pitch = 1;
    bool Loop = false;
};

/// Plays any number of clips at once, in two groups that each have an exposed volume parameter.
class Mixer {
public:
    /// One playing of a clip. Numbers are never reused, and 0 names none.
    using Voice = std::uint64_t;

    static constexpr const char* kSoundsGroup = "Sounds";
    static constexpr const char* kMusicGroup = "Music";
    static constexpr const char* kSoundVolume = "Sound Volume";
    static constexpr const char* kMusicVolume = "Music Volume";

    virtual ~Mixer() = default;

    /// Seconds; 0 for a clip that cannot be played.
    virtual float Length(const std::string& clip) = 0;
    /// Starts `position` seconds into the clip.
    virtual Voice Play(const Playback& playback, float position) = 0;
    /// Does nothing for a voice that is over, as does `Stop`.
    virtual void Adjust(Voice voice, float volume, float pitch) = 0;
    virtual void Stop(Voice voice) = 0;
    /// Neither stopped nor at its end; a pause does not count.
    virtual bool IsPlaying(Voice voice) const = 0;
    /// Called at the start of every frame: lets go of what has been idle a while. Returns the seconds until it would
    /// next do something, for a loop at rest to wake by then; infinity when nothing is waited for.
    virtual double Poll() { return std::numeric_limits<double>::infinity(); }

    /// Decibels; 0 until set.
    float Parameter(std::string_view name) const;
    void SetParameter(const std::string& name, float decibels);
    bool IsPaused() const { return _paused; }
    /// Holds every voice where it is.
    void SetPaused(bool paused);

protected:
    /// What the group's parameter multiplies its voices by.
    float GainOf(std::string_view group) const;
    /// A parameter or the pause has changed.
    virtual void OnSettingsChanged() {}

private:
    std::map<std::string, float, std::less<>> _parameters;
    bool _paused = false;
};

}  // namespace tavik
