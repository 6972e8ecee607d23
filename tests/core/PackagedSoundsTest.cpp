/*
 * Loads the sound and music containers and compares the clips they name with the packaged sound
 * files, in both directions.
 */
#include <gmock/gmock.h>

#include "core/audio/AudioInfoContainer.h"
#include "core/audio/AudioManager.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "platform/Resources.h"

namespace tavik {
namespace {

TEST(PackagedSounds, TheContainersListExactlyTheClipsThatTheBuildMakes) {
    Application app;
    const AudioManagerArgs args;
    std::vector<std::string> listed;
    for (const std::string& resource : {args.SoundsAudioContainerTemplate, args.MusicAudioContainerTemplate}) {
        auto& container = app.Root().AddChild().Add<AudioInfoContainer>();
        container.Load(resource);
        // Stops here on an empty container, which would otherwise show up only as a long list of
        // missing clips.
        ASSERT_FALSE(container.clips.empty()) << resource;
        for (const AudioClipInfo& entry : container.clips) {
            EXPECT_GT(entry.volume, 0) << entry.name;
            // Containers name clips without folder or extension, so both are added to match the
            // resource names.
            for (const std::string& clip : entry.clips) listed.push_back("sounds/" + clip + ".wav");
        }
    }
    // Order is ignored but number counts: a file nobody lists, a clip without a file and a clip
    // listed twice all fail.
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(Resources::List("sounds")));
}

}  // namespace
}  // namespace tavik
