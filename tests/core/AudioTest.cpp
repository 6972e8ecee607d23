#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <thread>

#include "core/audio/AudioGroups.h"
#include "core/audio/AudioInfoContainer.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/DebugAudioMenu.h"
#include "core/audio/SoundTrack.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/Resources.h"
#include "platform/device/ChildProcess.h"
#include "platform/sound/DeviceMixer.h"
#include "platform/sound/SilentMixer.h"
#include "support/TemporaryFolder.h"
#include "support/TestGame.h"
#include "support/TestView.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        for (const char* scene : {"legacy main menu", "legacy game play", "other"}) App().AddScene(scene, [](Node&) {});
    }

    std::vector<std::string> Heard() const {
        std::vector<std::string> clips;
        for (const Playback& playback : mixer.Playing()) clips.push_back(playback.Clip);
        return clips;
    }
    void Open(std::string_view scene, double seconds) {
        App().LoadScene(scene);
        game.Run(seconds);
    }

    TestGame game;
    AudioManager& audio = Managers::Audio();
    SilentMixer& mixer = dynamic_cast<SilentMixer&>(AppMixer());
    std::vector<AudioClipInfo>& entries = audio.SoundsPlayer->SoundsContainer->clips;
};

TEST_F(AudioTest, EffectsShareTenSourcesAndRespectTheirEntries) {
    entries = {{"plain", "", {"a"}, 0.8f}, {"solo", "", {"b"}, 1, true}, {"first", "", {"c"}, 1, true, true}, {"mute"}};
    for (const char* name : {"solo", "solo", "first", "first", "mute", "unknown", ""}) audio.PlaySound(name);
    EXPECT_THAT(mixer.Played(), ElementsAre("b", "c", "c"));
    EXPECT_THAT(Heard(), ElementsAre("b", "c"));

    for (int i = 0; i < 10; ++i) audio.PlaySound("plain");
    audio.PlaySound("plain", 0.5f);
    EXPECT_EQ(Heard(), std::vector<std::string>(10, "a"));
    EXPECT_FLOAT_EQ(mixer.Playing().front().Volume, 0.8f);
    EXPECT_FLOAT_EQ(mixer.Playing().back().Volume, 0.4f);

    audio.SetSoundsEnabled(false);
    audio.PlaySound("plain");
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(Managers::Preferences().SoundsEnabled());
}

TEST_F(AudioTest, VolumesReachTheMixerInDecibelsAndAreKept) {
    game.Run(0.3);
    EXPECT_EQ(mixer.Parameter(Mixer::kSoundVolume), 0);
    EXPECT_NEAR(mixer.Parameter(Mixer::kMusicVolume), -6.02f, 0.01f);
    audio.SetMusicVolume(0);
    EXPECT_EQ(mixer.Parameter(Mixer::kMusicVolume), -80);

    game.Restart();
    EXPECT_EQ(Managers::Audio().MusicVolume(), 0);
}

TEST_F(AudioTest, MusicFollowsTheScenesAndRepeats) {
    Open("legacy main menu", 0.9);
    EXPECT_THAT(Heard(), IsEmpty());
    game.Run(0.2);
    Open("other", 1);
    Open("legacy main menu", 1);
    EXPECT_THAT(mixer.Played(), ElementsAre("main menu music"));

    // The old track runs out during the cross-fade, which must not start the new one again.
    App().Step(SilentMixer::kMusicSeconds - 2.5);
    Open("legacy game play", 0.2);
    ASSERT_THAT(Heard(), ElementsAre("main menu music", "game play music"));
    EXPECT_LT(mixer.Playing()[0].Volume, mixer.Playing()[1].Volume);
    game.Run(4);
    EXPECT_THAT(mixer.Played(), ElementsAre("main menu music", "game play music"));

    App().SetPaused(true);
    App().Step(SilentMixer::kMusicSeconds);
    App().SetPaused(false);
    game.Run(0.1);
    EXPECT_EQ(mixer.Played().size(), 2u);
    App().Step(SilentMixer::kMusicSeconds);
    EXPECT_EQ(mixer.Played().size(), 3u);

    audio.SetMusicEnabled(false);
    EXPECT_THAT(Heard(), IsEmpty());
    audio.SetMusicEnabled(true);
    EXPECT_THAT(Heard(), ElementsAre("game play music"));
}

TEST_F(AudioTest, ATrackWaitsLoopsForItsTimeAndRemovesItself) {
    const Ref<SoundTrack> track = SoundTrack::PlaySound("tick", 1, 1, 1.2f, 0.5f);
    int laps = 0;
    track->complete_action.Subscribe(audio, [&laps] { ++laps; });
    game.Run(0.4);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_NEAR(App().SecondsUntilDue(), 0.1, 0.02);  // a loop that rests comes back for the start
    game.Run(1.2);
    EXPECT_THAT(Heard(), ElementsAre("tick"));
    game.Run(0.2);
    EXPECT_EQ(laps, 2);
    EXPECT_FALSE(track);
}

TEST_F(AudioTest, TheDebugPanelTriesOutAnEffect) {
    entries = {{"plain", "", {"a"}, 0.8f}};
    TestView view(App());
    BuildDebugAudioMenu(view.Canvas()).Open();
    view.Drag("Cell 0/Volume", {-600, 0});
    view.Tap("Cell 0/Play");
    EXPECT_EQ(entries[0].volume, 0);
    EXPECT_THAT(mixer.Played(), ElementsAre("a"));
}

TEST(DeviceMixerTest, PlaysThePackagedClipsAndDoesWithoutADevice) {
    const log::Capture log;
    const auto folder = Resources::Find("sounds").value();
    setenv("SDL_AUDIODRIVER", "no such driver", true);
    EXPECT_FALSE(OpenDeviceMixer(folder));

    setenv("SDL_AUDIODRIVER", "dummy", true);
    const auto mixer = OpenDeviceMixer(folder);
    ASSERT_TRUE(mixer);
    const float length = mixer->Length("click");
    EXPECT_GT(length, 0);
    EXPECT_TRUE(mixer->IsPlaying(mixer->Play({.Clip = "click", .Loop = true}, 0)));
    EXPECT_FALSE(mixer->IsPlaying(mixer->Play({"click"}, length + 1)));
    EXPECT_FALSE(mixer->IsPlaying(mixer->Play({"missing"}, 0)));
    EXPECT_TRUE(log.Contains("\"missing\" cannot be played"));

    // Music plays from its file, each voice reading on its own, and is known to be long before it plays.
    const std::string menu = "main menu music", table = "game play music";
    const float menuLength = mixer->Length(menu);
    EXPECT_GT(menuLength, 60);
    const Mixer::Voice first = mixer->Play({menu}, 0), second = mixer->Play({menu}, 0);
    mixer->Stop(mixer->Play({table}, 0));
    mixer->Stop(first);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the device mixes on meanwhile
    EXPECT_TRUE(mixer->IsPlaying(second));
    mixer->Stop(second);
    EXPECT_EQ(mixer->Length(menu), menuLength);
    EXPECT_TRUE(mixer->IsPlaying(mixer->Play({menu}, menuLength - 1)));
}

/// The streams that the sound server plays, once they are `expected` or after three seconds, as a stream that never
/// started may take more than a second to close.
long StreamsOf(const std::string& server, long expected) {
    long streams = -1;
    for (int tries = 0; tries < 150 && streams != expected; ++tries) {
        if (tries) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto listing = ChildProcess::Start({"pactl", "--server", server, "list", "short", "sink-inputs"});
        if (!listing) return -1;
        while (!listing->HasEnded()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        streams = std::ranges::count(listing->Output(), '\n');
    }
    return streams;
}

/// Whether the sound server's listing of its streams comes to hold `text` within three seconds, as what the mixer
/// asks of the server reaches it on a connection of its own.
bool StreamsShow(const std::string& server, const std::string& text) {
    for (int tries = 0; tries < 150; ++tries) {
        if (tries) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto listing = ChildProcess::Start({"pactl", "--server", server, "list", "sink-inputs"});
        if (!listing) return false;
        while (!listing->HasEnded()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (listing->Output().find(text) != std::string::npos) return true;
    }
    return false;
}

/// The loudest sample that the server's sink plays over a second, in 16 bits.
int LoudestHeard(const std::string& server) {
    const auto recording = ChildProcess::Start({"timeout", "1", "parec", "--server", server, "--device",
                                                "@DEFAULT_MONITOR@", "--raw", "--format=s16le", "--channels=1"});
    if (!recording) return -1;
    while (!recording->HasEnded()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string& bytes = recording->Output();
    int loudest = 0;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
        loudest = std::max(loudest, std::abs(int{sample}));
    }
    return loudest;
}

TEST(DeviceMixerTest, SoundsHaveADeviceOfTheirOwnOnlyWhileTheyPlay) {
    // A sound server of the test's own, with a sink that plays into nothing, as a desktop has one.
    const TemporaryFolder folder;
    const std::string socket = folder / "server";
    const auto server = ChildProcess::Start({"pulseaudio", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1",
                                             "-n", "-F", "/dev/null", "--load=module-null-sink",
                                             "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    if (!server) GTEST_SKIP() << "pulseaudio is not installed; .ci/run installs it";
    for (int tries = 0; tries < 500 && !std::filesystem::exists(socket); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string address = "unix:" + socket;
    setenv("HOME", folder.Path().c_str(), true);
    setenv("PULSE_SERVER", address.c_str(), true);
    setenv("SDL_AUDIODRIVER", "pulseaudio", true);
    const auto rest = std::chrono::seconds(1);  // long enough for a loaded machine to poll well within it
    const auto mixer = OpenDeviceMixer(Resources::Find("sounds").value(), rest);
    ASSERT_TRUE(mixer);
    constexpr double kNothingAwaited = std::numeric_limits<double>::infinity();
    EXPECT_EQ(mixer->Poll(), kNothingAwaited);
    EXPECT_EQ(StreamsOf(address, 1), 1) << "nothing has sounded yet";

    const Mixer::Voice music = mixer->Play({"main menu music", Mixer::kMusicGroup}, 0);
    EXPECT_EQ(StreamsOf(address, 1), 1);
    const Mixer::Voice click = mixer->Play({"click", Mixer::kSoundsGroup}, 0);
    EXPECT_EQ(StreamsOf(address, 2), 2);
    EXPECT_TRUE(mixer->IsPlaying(click));
    while (mixer->IsPlaying(click)) {  // as the frames poll it
        mixer->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const double closing = mixer->Poll();  // when a loop at rest is to poll again
    EXPECT_GT(closing, 0);
    EXPECT_LE(closing, rest.count());
    EXPECT_EQ(StreamsOf(address, 2), 2) << "the click was heard only a moment ago";
    std::this_thread::sleep_for(rest * 1.5);
    EXPECT_EQ(mixer->Poll(), kNothingAwaited);
    EXPECT_EQ(StreamsOf(address, 1), 1);
    EXPECT_FALSE(mixer->IsPlaying(click));
    EXPECT_TRUE(mixer->IsPlaying(music));

    // The music's stream is queued far ahead, so its volume and a pause are the server's to apply.
    mixer->SetParameter(Mixer::kMusicVolume, -6);
    EXPECT_TRUE(StreamsShow(address, "-6.00 dB"));
    mixer->SetPaused(true);
    EXPECT_TRUE(StreamsShow(address, "Corked: yes"));
    EXPECT_TRUE(mixer->IsPlaying(music));
    // Music changed meanwhile drops what was queued, and is given what the server asked for when the pause ends.
    mixer->Stop(music);
    const Mixer::Voice next = mixer->Play({"game play music", Mixer::kMusicGroup}, 0);
    mixer->SetPaused(false);
    EXPECT_TRUE(StreamsShow(address, "Corked: no"));
    EXPECT_GT(LoudestHeard(address), 1000) << "the music plays after the pause";
    EXPECT_TRUE(mixer->IsPlaying(next));
}

}  // namespace
}  // namespace tavik
