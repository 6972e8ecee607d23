#pragma once

#include <string_view>

#include "core/device/HapticManager.h"
#include "engine/motion/Tween.h"

/// What the timelines of cards and deck let the player hear and feel, as steps to insert into them.
namespace tavik::cue {

/// `name` must outlive the timeline.
Tween Sound(std::string_view name);
Tween Vibration(MyHapticType kind);
/// The rub of a card sliding under the others: a vibration that weakens and rises in pitch.
Tween Rub(float seconds);

}  // namespace tavik::cue
