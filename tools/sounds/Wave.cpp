/*
 * Adds, measures and fades waves, and turns a finished sound into WAV bytes. Mixed samples may
 * pass full scale; Master brings them to level and must run before ToWav, which does not clip.
 */
#include "sounds/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tavik::sounds {
namespace {

constexpr size_t kFadeInSamples = 16;
constexpr std::uint32_t kSampleBytes = 2;

// The lowest byte goes first: 44100, hex AC44, becomes 44 AC 00 00 in four bytes.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte) bytes.push_back(static_cast<char>(value >> (8 * byte)));
}

}  // namespace

void Sound::Master(float peakDecibels, float fadeOutSeconds) {
    float peak = 0;
    for (Wave& channel : Channels) {
        for (size_t i = 0; i < std::min(kFadeInSamples, channel.size()); ++i) {
            channel[i] *= static_cast<float>(i) / kFadeInSamples;
        }
        FadeOut(channel, fadeOutSeconds);
        // Measured after the fades, which may lower the loudest sample, and over all channels, so
        // that one gain keeps their balance.
        peak = std::max(peak, Peak(channel));
    }
    // A level of -20 dB gives a peak of .1; above 0 dB the samples would pass full scale.
    const float gain = std::pow(10.f, peakDecibels / 20) / peak;
    for (Wave& channel : Channels) {
        for (float& sample : channel) sample *= gain;
    }
}

std::string Sound::ToWav() const {
    const auto channels = static_cast<std::uint32_t>(Channels.size());
    const auto frames = static_cast<std::uint32_t>(Channels.front().size());
    const std::uint32_t frameBytes = channels * kSampleBytes;
    // The 36 bytes are those after the first size field, without the samples: 4 for WAVE, 24 for
    // the format chunk and 8 to open the data chunk.
    constexpr std::uint32_t kHeaderBytes = 36, kFormatBytes = 16, kPcm = 1;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderBytes + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kPcm, 2);
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, kSampleBytes * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameBytes, 4);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (const Wave& channel : Channels) {
            const long sample = std::lround(channel[frame] * INT16_MAX);
            AppendLittleEndian(bytes, static_cast<std::uint32_t>(sample), kSampleBytes);
        }
    }
    return bytes;
}

void Mix(Wave& whole, const Wave& part, float at, float gain) {
    // The start must not be negative, as it becomes an unsigned index.
    const size_t start = Samples(at);
    whole.resize(std::max(whole.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) whole[start + i] += part[i] * gain;
}

float Peak(const Wave& wave) {
    float peak = 0;
    for (const float sample : wave) peak = std::max(peak, std::abs(sample));
    return peak;
}

void FadeOut(Wave& wave, float seconds) {
    const size_t length = std::min(Samples(seconds), wave.size());
    for (size_t i = 0; i < length; ++i) {
        // Counted back from the end, so the very last sample becomes exactly 0. The curve is flat
        // at both ends, which avoids a kink where the fade begins.
        const float left = static_cast<float>(i) / static_cast<float>(length);
        wave[wave.size() - 1 - i] *= left * left * (3 - 2 * left);
    }
}

}  // namespace tavik::sounds
