/*
 * Runs both synthesisers and measures the waves they return, channel by channel, for length,
 * loudness, peak and silent ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "sounds/Effects.h"
#include "sounds/Music.h"

namespace tavik::sounds {
namespace {

// A sample that is not a number spoils the sum, and so fails any comparison with it.
double Loudness(const Wave& wave) {
    // The root of the mean square; starting from 0.0 keeps the sum in double.
    return std::sqrt(std::inner_product(wave.begin(), wave.end(), wave.begin(), 0.0) /
                     static_cast<double>(wave.size()));
}

TEST(Sounds, EverySoundIsAudibleLeavesHeadroomAndEndsWithoutAClick) {
    for (const auto synthesise : {SynthesiseEffects, SynthesiseMusic}) {
        const std::vector<Sound> sounds = synthesise();
        ASSERT_FALSE(sounds.empty());
        for (const Sound& sound : sounds) {
            SCOPED_TRACE(sound.Name);
            for (const Wave& channel : sound.Channels) {
                // Channels of one sound must be equally long.
                ASSERT_EQ(channel.size(), sound.Channels.front().size());
                ASSERT_GT(Loudness(channel), 0.005);
                EXPECT_LT(Peak(channel), 0.5f);
                // A wave that starts or stops away from zero jumps there, which is heard as a
                // click.
                EXPECT_NEAR(channel.front(), 0, 0.001f);
                EXPECT_NEAR(channel.back(), 0, 0.001f);
            }
        }
    }
}

}  // namespace
}  // namespace tavik::sounds
