#pragma once

#include <string>
#include <string_view>

#include "engine/input/PointerHandler.h"

// Components that play a sound. For the first two, an empty name is "click".
namespace tavik {

/// Plays when its node is pressed.
class PlayClick : public PointerHandler {
public:
    std::string clipName;

    void OnPointerDown(const PointerEvent&) override;
};

/// Plays when a button or an animation's event calls it.
class PlaySound : public Component {
public:
    std::string clipName;

    void PlayClip() const { PlayClip(clipName); }
    void PlayClip(std::string_view name) const;
};

/// Plays some time after it is enabled.
class PlaySoundAuto : public Component {
public:
    std::string clipName;
    float time = 0;
    /// Being disabled stops the sound, or keeps it from starting.
    bool autoStop = false;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tavik
