/*
 * Runs the services that reach the device or its storage inside a TestGame, whose Device records
 * haptics, vibrations and the like and hands out the picture that a test has chosen. Results of
 * work that takes time are read after game.Run.
 */
#include <gmock/gmock.h>

#include "core/device/HapticManager.h"
#include "core/device/ImagePicker.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/storage/Files.h"
#include "support/TestGame.h"

namespace tavik {
namespace {

using testing::ElementsAre;

TEST(Haptics, AreSilentUntilSwitchedOn) {
    TestGame game;
    // Sent before haptics are enabled, so it must leave no entry in the list checked below.
    HapticManager::Trigger(MyHapticType::Selection);
    HapticManager::SetHapticEnabled(true);
    for (const auto type : {MyHapticType::Warning, MyHapticType::Failure, MyHapticType::SoftImpact}) {
        HapticManager::Trigger(type);
    }
    // Three triggers leave two entries: Failure adds nothing between Warning and SoftImpact, even
    // with haptics on.
    EXPECT_THAT(game.Device->Haptics, ElementsAre(HapticPreset::Warning, HapticPreset::SoftImpact));
}

TEST(Haptics, AVibrationGlidesToItsLastLevel) {
    TestGame game;
    // The vibration is inserted at 1 s and lasts 0.5 s. The first run stops at 0.9 s, before it
    // begins, and the second at 1.9 s, after its end.
    Managers::Instance()->NewSequence().Insert(1, HapticManager::Vibrate({0.25f, 0}, {0.5f, 1}, 0.5f));
    game.Run(0.9);
    EXPECT_THAT(game.Device->Vibrations, ElementsAre());
    game.Run(1);
    // More than two entries mean that levels between the first and the last were played too.
    ASSERT_GT(game.Device->Vibrations.size(), 2u);
    EXPECT_EQ(game.Device->Vibrations.front(), (Vibration{0.25f, 0}));
    EXPECT_EQ(game.Device->Vibrations.back(), (Vibration{0.5f, 1}));
}

TEST(ImagePicker, AnswersOnlyWithAPictureAndScalesItDown) {
    TestGame game;
    ReplaceFile(game.Folder / "notes.png", "no picture");
    ReplaceFile(game.Folder / "wide.jpg", Picture(2048, 100, kWhite).EncodeJpeg());

    std::vector<Vec2> sizes;
    using Choice = std::optional<std::filesystem::path>;
    // No choice, a text file with a picture's extension, and a real picture. Only the last may
    // call back, with 2048x100 halved to 1024x50.
    for (const Choice& choice : {Choice(), Choice(game.Folder / "notes.png"), Choice(game.Folder / "wide.jpg")}) {
        game.Device->PictureToPick = choice;
        Managers::ImagePicker().Pick({App(), [&sizes](const Picture& picture) { sizes.push_back(picture.Size()); }});
        game.Run(0.1);
    }
    EXPECT_THAT(sizes, ElementsAre(Vec2{1024, 50}));
}

TEST(Avatar, IsKeptInAFileUntilRemoved) {
    TestGame game;
    const Picture avatar(8, 4, kWhite);
    Managers::Preferences().SetUserAvatar(&avatar);
    // The restart makes sure that the avatar is read back from storage and not from memory.
    game.Restart();
    EXPECT_EQ(Managers::Preferences().UserAvatar(), avatar);
    Managers::Preferences().SetUserAvatar(nullptr);
    EXPECT_EQ(Managers::Preferences().UserAvatar(), std::nullopt);
}

}  // namespace
}  // namespace tavik
