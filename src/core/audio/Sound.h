#pragma once

#include <string_view>

/// The short way to the audio service. Until the service has started, these do nothing.
namespace tavik::sound {

void Play(std::string_view name, float volume = -1, float playbackPosition = 0);
void Stop(std::string_view name);

}  // namespace tavik::sound
