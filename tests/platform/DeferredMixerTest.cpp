/*
 * Checks that one mixer can be swapped for another beneath a wrapper that callers keep using:
 * settings carry over, voices already started do not, and old voice numbers stay dead. Silent
 * mixers take both roles and record what reaches them. A separate test checks that this record
 * stays bounded.
 */
#include <gmock/gmock.h>

#include <memory>

#include "platform/sound/DeferredMixer.h"
#include "platform/sound/SilentMixer.h"

namespace tavik {
namespace {

using testing::ElementsAre;

TEST(DeferredMixerTest, TheMixerThatReplacesTheFirstTakesItsSettingsButNotItsVoices) {
    double now = 0;
    const auto clock = [&now] { return now; };
    auto first = std::make_unique<SilentMixer>(clock);
    // Moving the pointer leaves the object where it is, so this reference stays good; it is read
    // only before Replace.
    const SilentMixer& meanwhile = *first;
    DeferredMixer mixer(std::move(first));
    mixer.SetParameter(Mixer::kMusicVolume, -6);
    mixer.SetPaused(true);
    const Mixer::Voice early = mixer.Play({.Clip = "tap", .Group = Mixer::kSoundsGroup}, 0);
    EXPECT_TRUE(mixer.IsPlaying(early));
    EXPECT_THAT(meanwhile.Played(), ElementsAre("tap"));
    EXPECT_TRUE(meanwhile.IsPaused());

    auto second = std::make_unique<SilentMixer>(clock);
    SilentMixer& device = *second;
    mixer.Replace(std::move(second));
    EXPECT_FLOAT_EQ(device.Parameter(Mixer::kMusicVolume), -6);
    EXPECT_TRUE(device.IsPaused());
    EXPECT_FALSE(mixer.IsPlaying(early));

    // The new mixer numbers its voices afresh, and the old numbers must not reach them.
    const Mixer::Voice later = mixer.Play({.Clip = "music", .Group = Mixer::kMusicGroup, .Loop = true}, 0);
    EXPECT_GT(later, early);
    // If the old number reached the new voice, its volume would drop to 0 and Stop would end it,
    // and the checks below would fail.
    mixer.Adjust(early, 0, 1);
    mixer.Stop(early);
    EXPECT_TRUE(mixer.IsPlaying(later));
    ASSERT_THAT(device.Playing(), testing::SizeIs(1));
    EXPECT_FLOAT_EQ(device.Playing().front().Volume, 1);
    EXPECT_THAT(device.Played(), ElementsAre("music"));

    mixer.SetPaused(false);
    EXPECT_FALSE(device.IsPaused());
    mixer.Adjust(later, 0.5f, 1);
    EXPECT_FLOAT_EQ(device.Playing().front().Volume, 0.5f);
    mixer.Stop(later);
    EXPECT_FALSE(mixer.IsPlaying(later));
}

TEST(DeferredMixerTest, ASilentMixerRemembersOnlyTheLatestClips) {
    SilentMixer mixer([] { return 0.0; });
    for (int clip = 0; clip < 1000; ++clip) mixer.Play({.Clip = std::to_string(clip)}, 0);
    ASSERT_LT(mixer.Played().size(), 100u);
    EXPECT_EQ(mixer.Played().back(), "999");
    // Ties the oldest clip to the count: if 50 were kept, they would have to run from 950 to 999.
    EXPECT_EQ(mixer.Played().front(), std::to_string(1000 - mixer.Played().size()));
}

}  // namespace
}  // namespace tavik
