#pragma once

#include "sounds/Wave.h"

namespace tavik::sounds {

/// Every sound effect, at its level in the mix. Further takes of one are named "<name> 2", "<name> 3".
std::vector<Sound> SynthesiseEffects();

}  // namespace tavik::sounds
