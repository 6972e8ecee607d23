#pragma once

#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "platform/sound/AudioSource.h"

namespace tavik {

/// Plays one clip on a source of its own, and destroys itself when it is done. Its times are seconds of real time.
class SoundTrack : public Component {
public:
    /// The position passed the clip's end, by that much.
    Event<SoundTrack&, float> complete_action;
    /// A delayed start began.
    Event<SoundTrack&> start_action;
    /// Once a frame.
    Event<SoundTrack&> processing;
    /// Whether the sound ended by itself, and where it stood.
    Event<SoundTrack&, bool, float> destroy_action;

    /// Plays on a new node. A `loop_time` of 0 plays the clip once, a negative one repeats it for ever.
    static SoundTrack& PlaySound(const std::string& clip, float volume = 1, float pitch = 1, float loop_time = 0,
                                 float delay_time = 0, const std::string& group = {});
    static SoundTrack& PlaySound(Node& target, const std::string& clip, float volume = 1, float pitch = 1,
                                 float loop_time = 0, float delay_time = 0, const std::string& group = {});

    template <class... Args>
    static bool IsHandlerAttached(const Event<Args...>& event, const Object& handlerOwner) {
        return event.HasSubscriber(handlerOwner);
    }

    explicit SoundTrack(const std::string& group);

    void DestroyTrack() { destroyTrack(false); }
    void setTimePosition(float time);

    const AudioSource& AudioSrc() const { return audioSrc; }
    float time_position() const { return _time_position; }
    float playing_time() const { return _playing_time; }
    float life_time() const { return _life_time; }
    float loop_time() const { return _loop_time; }
    float delay_time() const { return _delay_time; }
    double created_time() const { return startTime - _delay_time; }
    bool was_started() const { return _was_started; }
    float length() const { return _length; }
    float volume() const { return audioSrc.Volume(); }
    void SetVolume(float volume) { audioSrc.SetVolume(volume); }
    float pitch() const { return audioSrc.Pitch(); }
    void SetPitch(float pitch) { audioSrc.SetPitch(pitch); }

    void Update() override;

private:
    void Begin();
    void Advance(float seconds);
    void destroyTrack(bool atEnd);
    void WakeForNextChange(double now) const;

    bool ownObject = false;
    AudioSource audioSrc;
    double _last_time_position = 0;
    float _time_position = 0;
    float _playing_time = 0;
    float _life_time = 0;
    float _loop_time = 0;
    float _delay_time = 0;
    bool _was_started = false;
    float _length = 0;
    double startTime = 0;
    bool destroyed = false;
};

}  // namespace tavik
