#pragma once

#include "engine/motion/Tween.h"
#include "platform/device/Device.h"

namespace tavik {

enum class MyHapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};

/// Vibration feedback. It is off until the player switches it on.
namespace HapticManager {

bool IsHapticEnabled();
void SetHapticEnabled(bool enabled);

/// Does nothing while vibration is off or a bot plays the player's seat.
void Trigger(MyHapticType type);

/// A step for a timeline: one vibration that glides between two levels, whether or not vibration is on.
Tween Vibrate(Vibration from, Vibration to, float seconds);

}  // namespace HapticManager

}  // namespace tavik
