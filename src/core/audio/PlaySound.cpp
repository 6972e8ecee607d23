/*
 * Passes the sounds of interface components on to the sound functions, at once or after a delay.
 */
#include "core/audio/PlaySound.h"

#include "core/audio/Sound.h"

namespace tavik {
namespace {

void PlayOrClick(std::string_view name) {
    sound::Play(name.empty() ? "click" : name);
}

}  // namespace

void PlayClick::OnPointerDown(const PointerEvent&) {
    PlayOrClick(clipName);
}

void PlaySound::PlayClip(std::string_view name) const {
    PlayOrClick(name);
}

void PlaySoundAuto::OnEnable() {
    Invoke([this] { sound::Play(clipName); }, time);
}

void PlaySoundAuto::OnDisable() {
    if (!autoStop) return;
    // Cancels a start that is still waiting; the next line stops a sound already begun.
    CancelInvoke();
    sound::Stop(clipName);
}

}  // namespace tavik
