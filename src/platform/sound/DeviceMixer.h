#pragma once

#include <filesystem>
#include <memory>

#include "platform/sound/Mixer.h"

namespace tavik {

/// Opens the sound device, to play the WAV files of `clipFolder`. Without a device it logs why and returns null.
std::unique_ptr<Mixer> OpenDeviceMixer(std::filesystem::path clipFolder);

}  // namespace tavik
