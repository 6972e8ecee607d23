#pragma once

#include <span>
#include <string_view>

#include "base/Random.h"
#include "sounds/Wave.h"

namespace tavik::sounds {

/// A band of noise that swells and dies away while its pitch glides: paper, cloth and air.
struct Rustle {
    float Seconds;
    float FromHertz;
    float ToHertz;
    float Swell = 0.02f;  ///< The share of its length that it takes to reach full strength.
    float Sharpness = 0.8f;
    float Grain = 0;  ///< From 0, smooth, to 1, crackling.

    Wave Render(Random& dice) const;
};

/// One of the sine waves in which a struck or plucked thing rings.
struct Partial {
    float Ratio;
    float Gain;
    float DecaySeconds;
};

struct Instrument {
    std::span<const Partial> Partials;
    float AttackSeconds;

    /// A note that is damped after `seconds`.
    Wave Play(float hertz, float seconds) const;
};

/// A short sine that slides between two pitches: thumps and bubbles.
Wave Glide(float seconds, float fromHertz, float toHertz);

/// The echoes of a room, without the direct sound. `size` is about 1; slightly different sizes make a stereo pair.
Wave Reverberation(const Wave& dry, float decaySeconds, float size);

/// The frequency of a note such as "A4", "F#3" or "Bb2".
float Pitch(std::string_view note);

}  // namespace tavik::sounds
