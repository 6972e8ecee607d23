/*
 * Plays one clip and follows it frame by frame. Update adds the real time passed, scaled by pitch,
 * to a position that wraps at the clip's length and to a playing time that doesn't. The track ends
 * when its source has stopped by itself, when the playing time reaches the loop time, or when
 * DestroyTrack is called, and all three go through destroyTrack.
 */
#include "core/audio/SoundTrack.h"

#include <cmath>

#include "core/audio/AudioGroups.h"
#include "engine/Application.h"
#include "engine/Node.h"

namespace tavik {

SoundTrack& SoundTrack::PlaySound(const std::string& clip, float volume, float pitch, float loop_time, float delay_time,
                                  const std::string& group) {
    SoundTrack& track =
        PlaySound(App().Root().AddChild("[~SOUND]" + clip), clip, volume, pitch, loop_time, delay_time, group);
    // The node was made for this track alone and goes with it; on a caller's node only the
    // component is removed.
    track.ownObject = true;
    return track;
}

SoundTrack& SoundTrack::PlaySound(Node& target, const std::string& clip, float volume, float pitch, float loop_time,
                                  float delay_time, const std::string& group) {
    auto& track = target.Add<SoundTrack>(group);
    track.audioSrc.SetClip(clip, loop_time != 0);
    track.SetVolume(volume);
    track.SetPitch(pitch);
    track._delay_time = std::max(delay_time, 0.0f);
    track._length = AppMixer().Length(clip);
    // For a clip of 3 seconds, 0 becomes a limit of 3, while 10 repeats the clip until 10 seconds
    // have played. A negative value stays negative and switches the limit off.
    track._loop_time = loop_time != 0 ? loop_time : track._length;
    track._last_time_position = App().Time().RealTime();
    track.startTime = track._last_time_position + track._delay_time;
    if (delay_time <= 0) track.Begin();
    return track;
}

SoundTrack::SoundTrack(const std::string& group) : audioSrc(AppMixer(), group) {}

void SoundTrack::setTimePosition(float time) {
    // The playing time moves by the same amount, so a jump from 2 to 5 seconds also brings the
    // loop limit 3 seconds nearer.
    Advance(time - _time_position);
    if (audioSrc.IsPlaying()) audioSrc.Play(_time_position);
}

void SoundTrack::Update() {
    const double now = App().Time().RealTime();
    // The stored time moves on in paused frames too, so they aren't added to the position
    // afterwards.
    const float passed = static_cast<float>(now - std::exchange(_last_time_position, now)) * pitch();
    if (_was_started && !AppMixer().IsPaused()) {
        if (audioSrc.IsPlaying()) {
            Advance(passed);
        } else if (!audioSrc.Loops()) {
            return destroyTrack(true);
        }
    }
    _life_time += passed;
    if (_loop_time >= 0 && _playing_time >= _loop_time) return destroyTrack(true);

    if (!_was_started && now >= startTime) {
        Begin();
        start_action.Raise(*this);
    }
    WakeForNextChange(now);
    processing.Raise(*this);
}

// A loop that rests while nothing moves still comes back when the clip starts, wraps or ends.
void SoundTrack::WakeForNextChange(double now) const {
    if (!_was_started) return App().WakeWithin(startTime - now);
    // A paused mixer holds the clip where it is until the game comes back, which wakes the loop anyway.
    if (pitch() <= 0 || AppMixer().IsPaused()) return;
    // With a clip of 4 seconds, a limit of 10 and 9 played, the clip has 3 left but the limit only
    // 1; at pitch 2 that is due in half a second.
    float left = _length - _time_position;
    if (_loop_time >= 0) left = std::min(left, _loop_time - _playing_time);
    App().WakeWithin(left / pitch());
}

void SoundTrack::Begin() {
    audioSrc.Play(_time_position);
    _was_started = true;
}

void SoundTrack::Advance(float seconds) {
    _time_position += seconds;
    _playing_time += seconds;
    if (_length <= 0 || _time_position < _length) return;
    // A step from 3.5 to 4.5 in a clip of 4 seconds leaves 0.5, which the event reports.
    _time_position = std::fmod(_time_position, _length);
    complete_action.Raise(*this, _time_position);
}

void SoundTrack::destroyTrack(bool atEnd) {
    // A handler of destroy_action may call DestroyTrack again; the flag makes that do nothing.
    if (std::exchange(destroyed, true)) return;
    audioSrc.Stop();
    destroy_action.Raise(*this, atEnd, _time_position);
    if (ownObject) {
        Owner().Destroy();
    } else {
        Destroy();
    }
}

}  // namespace tavik
