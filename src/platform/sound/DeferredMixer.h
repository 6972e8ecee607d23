#pragma once

#include <memory>

#include "platform/sound/Mixer.h"

namespace tavik {

/// The mixer of a game whose sound device opens after its first frame, so that the window shows without waiting for
/// it: it plays on the mixer it is made with until another replaces that one. Parameters and the pause go over to the
/// new one; the voices of the old one end, and their numbers are not given again.
class DeferredMixer final : public Mixer {
public:
    explicit DeferredMixer(std::unique_ptr<Mixer> meanwhile) : _mixer(std::move(meanwhile)) {}

    void Replace(std::unique_ptr<Mixer> mixer);

    float Length(const std::string& clip) override { return _mixer->Length(clip); }
    Voice Play(const Playback& playback, float position) override;
    void Adjust(Voice voice, float volume, float pitch) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    double Poll() override { return _mixer->Poll(); }

private:
    void OnSettingsChanged() override { HandOverSettings(); }
    void HandOverSettings();
    /// The current mixer's number of one of this mixer's voices, or 0 for a voice that is not the current mixer's.
    Voice Inner(Voice voice) const { return voice > _firstOfCurrent ? voice - _firstOfCurrent : 0; }

    std::unique_ptr<Mixer> _mixer;
    /// The current mixer's voices are numbered from after it, the earlier ones' up to it.
    Voice _firstOfCurrent = 0;
    Voice _lastGiven = 0;
};

}  // namespace tavik
