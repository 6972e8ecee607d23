/*
 * Makes the raw material of every sound, as waves at kSampleRate. Rustle sends noise through two
 * filters and an envelope, Instrument adds up decaying sines, and Glide bends a single sine.
 * Reverberation builds its echoes from delay lines that feed back into themselves. Filters and
 * delay lines live within one call, so nothing carries over from one sound to the next.
 */
#include "sounds/Synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tavik::sounds {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
// By then a partial has fallen to e^-8 of its start, about -69 dB, and is cut off.
constexpr float kAudibleDecays = 8;

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        float Band, Low;
    };

    Output Pass(float input, float hertz, float sharpness) {
        // The frequency must stay below half the sample rate, 22050 Hz, where the tangent runs to
        // infinity.
        const auto gain = static_cast<float>(std::tan(hertz * kRadiansPerHertz / 2));
        const float band = (_band + gain * (input - _low)) / (1 + gain * (gain + 1 / sharpness));
        const float low = _low + gain * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {band, low};
    }

private:
    float _band = 0;
    float _low = 0;
};

float Envelope(float progress, float swell) {
    // With a swell of .2 the level is .5 at progress .1, and (.4 / .8)^3 = .125 at .6. A swell of
    // 0 skips this branch and its division.
    if (progress < swell) return std::pow(std::sin(progress / swell * std::numbers::pi_v<float> / 2), 2.f);
    return std::pow((1 - progress) / (1 - swell), 3.f);
}

float Between(float fromHertz, float toHertz, float progress) {
    // Equal times give equal ratios, heard as an even glide: halfway from 1000 to 4000 is 2000,
    // not 2500. Both ends must be above zero.
    return fromHertz * std::pow(toHertz / fromHertz, progress);
}

float Progress(size_t index, const Wave& wave) {
    return static_cast<float>(index) / static_cast<float>(wave.size());
}

// A decaying sine by its two-term recurrence, which is many times faster than sin and exp.
void AddPartial(Wave& wave, float hertz, const Partial& partial) {
    const double step = hertz * partial.Ratio * kRadiansPerHertz;
    // A partial this high would fold back to a false, lower pitch.
    if (step >= std::numbers::pi) return;
    const double decay = std::exp(-1.0 / (partial.DecaySeconds * kSampleRate));
    const double feedback = 2 * decay * std::cos(step);
    double current = 0;
    double next = partial.Gain * decay * std::sin(step);
    for (float& sample : std::span(wave).first(std::min(wave.size(), Samples(partial.DecaySeconds * kAudibleDecays)))) {
        sample += static_cast<float>(current);
        current = std::exchange(next, feedback * next - decay * decay * current);
    }
}

// A repeating echo that grows duller each time round.
Wave Comb(const Wave& dry, float delaySeconds, float decaySeconds) {
    constexpr float kBrightness = 0.55f;
    // Echoes fall to a thousandth in decaySeconds: a delay of .0297 and a decay of 2 give about
    // .90 a round, over some 67 rounds.
    const float feedback = std::pow(0.001f, delaySeconds / decaySeconds);
    const size_t delay = Samples(delaySeconds);
    Wave wet(dry.size());
    float dulled = 0;
    for (size_t i = delay; i < dry.size(); ++i) {
        dulled += (wet[i - delay] - dulled) * kBrightness;
        wet[i] = dry[i - delay] + dulled * feedback;
    }
    return wet;
}

// An all-pass filter, which smears single echoes into a wash.
void Diffuse(Wave& wave, float delaySeconds) {
    constexpr float kFeedback = 0.6f;
    Wave line(Samples(delaySeconds));
    for (size_t i = 0; i < wave.size(); ++i) {
        float& slot = line[i % line.size()];
        // The slot gives up the value of one delay ago and takes the new one, which the next line
        // reads, so the two lines cannot change places.
        const float delayed = std::exchange(slot, wave[i] + slot * kFeedback);
        wave[i] = delayed - slot * kFeedback;
    }
}

}  // namespace

Wave Rustle::Render(Random& dice) const {
    constexpr size_t kGrainSamples = 70;
    constexpr float kHissCutoffHertz = 7000;
    Wave wave(Samples(Seconds));
    Filter band, softener;
    float roughness = 1;
    for (size_t i = 0; i < wave.size(); ++i) {
        // A new level every 70 samples, about 1.6 ms, makes the crackle.
        if (i % kGrainSamples == 0) roughness = 1 - Grain * std::sqrt(dice.Value());
        const float progress = Progress(i, wave);
        const float noise = dice.Range(-1.f, 1.f) * roughness;
        const float coloured = band.Pass(noise, Between(FromHertz, ToHertz, progress), Sharpness).Band;
        wave[i] = softener.Pass(coloured, kHissCutoffHertz, 0.7f).Low * Envelope(progress, Swell);
    }
    // A peak of 1 gives a layer's gain the same meaning however much the filters took away.
    const float peak = Peak(wave);
    for (float& sample : wave) sample /= peak;
    return wave;
}

Wave Instrument::Play(float hertz, float seconds) const {
    constexpr float kDampingSeconds = 0.3f;
    Wave wave(Samples(seconds));
    for (const Partial& partial : Partials) AddPartial(wave, hertz, partial);
    const size_t attack = std::min(Samples(AttackSeconds), wave.size());
    for (size_t i = 0; i < attack; ++i) wave[i] *= static_cast<float>(i) / static_cast<float>(attack);
    // The damping takes at most half the note: .035 seconds of a .07 second click.
    FadeOut(wave, std::min(kDampingSeconds, seconds / 2));
    return wave;
}

Wave Glide(float seconds, float fromHertz, float toHertz) {
    constexpr float kSwell = 0.06f;
    Wave wave(Samples(seconds));
    double phase = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        const float progress = Progress(i, wave);
        wave[i] = static_cast<float>(std::sin(phase)) * Envelope(progress, kSwell);
        // Adding up the steps keeps the sine unbroken while its pitch moves.
        phase += Between(fromHertz, toHertz, progress) * kRadiansPerHertz;
    }
    return wave;
}

Wave Reverberation(const Wave& dry, float decaySeconds, float size) {
    constexpr std::array kEchoSeconds{0.0297f, 0.0331f, 0.0371f, 0.0411f, 0.0437f, 0.0479f, 0.0533f, 0.0593f};
    constexpr std::array kDiffusionSeconds{0.0126f, 0.0077f, 0.0051f};
    Wave wet;
    // The combs run side by side on the dry sound; the diffusers then follow one another on their
    // sum.
    for (const float delay : kEchoSeconds)
        Mix(wet, Comb(dry, delay * size, decaySeconds), 0, 1.f / kEchoSeconds.size());
    for (const float delay : kDiffusionSeconds) Diffuse(wet, delay * size);
    return wet;
}

float Pitch(std::string_view note) {
    // The index of a letter is its distance from C in semitones, with spaces for the black keys.
    constexpr std::string_view kOctave = "C D EF G A B";
    constexpr int kA4 = 4 * 12 + 9;
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    // "Bb2" gives 24 + 11 - 1 = 34, which is 23 below A4 at 57, or about 116.5 Hz. The letter must
    // be a capital from A to G and the octave a single digit.
    const int semitone = (note.back() - '0') * 12 + static_cast<int>(kOctave.find(note[0])) + accidental;
    return 440 * std::exp2(static_cast<float>(semitone - kA4) / 12);
}

}  // namespace tavik::sounds
