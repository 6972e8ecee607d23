#pragma once

#include "sounds/Wave.h"

namespace tavik::sounds {

/// The music of the menu and of the game. Each rings out within its last bar, so it starts again in time and
/// without a click, even if the player is a frame late.
std::vector<Sound> SynthesiseMusic();

}  // namespace tavik::sounds
