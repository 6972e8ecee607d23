#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/sound/Mixer.h"

namespace tavik {

/// Opens the sound device, to play the WAV files of `clipFolder`. Without a device it logs why and returns null. The
/// sounds' own device closes when they have been silent for `soundsDeviceRest`, and opens again for the next.
std::unique_ptr<Mixer> OpenDeviceMixer(std::filesystem::path clipFolder,
                                       std::chrono::duration<double> soundsDeviceRest = std::chrono::seconds(3));
/// Loads the sound library ahead of `OpenDeviceMixer`, from any thread; a second call costs nothing.
void LoadSoundLibrary();

}  // namespace tavik
