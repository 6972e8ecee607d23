#pragma once

#include <string>
#include <vector>

namespace tavik::sounds {

constexpr int kSampleRate = 44100;

/// One channel of samples; full scale is -1 to 1.
using Wave = std::vector<float>;

/// A finished sound: one channel or two, of equal length.
struct Sound {
    std::string Name;
    std::vector<Wave> Channels;

    /// Fades both ends to silence, so that neither clicks, and scales the loudest sample to `peakDecibels`.
    void Master(float peakDecibels, float fadeOutSeconds);

    /// The bytes of a 16-bit WAV file.
    std::string ToWav() const;
};

constexpr size_t Samples(float seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

/// Adds `part` to `whole`, starting `at` seconds in. The whole grows to hold it.
void Mix(Wave& whole, const Wave& part, float at = 0, float gain = 1);

float Peak(const Wave& wave);

void FadeOut(Wave& wave, float seconds);

}  // namespace tavik::sounds
