/*
 * Tries the driver that other journeys rely on: two games in one process, a start language, the
 * sight of popups, and the messages for bad commands. Players come from the Journey fixture or are
 * built straight on its World, and RunCommand feeds them lines of text. Localization::Current and
 * Managers answer for the game in use, so a test calls Use before it reads them.
 */
#include <gmock/gmock.h>

#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "drive/Commands.h"
#include "engine/Application.h"
#include "engine/Localization.h"
#include "journeys/Journey.h"

namespace tavik {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Journey, PlayersStepTogetherAndKeepTheirOwnData) {
    Driver& first = NewPlayer();
    first.Wait(0.5);
    // Copied now, because Current answers for another game as soon as the second player is in use.
    const std::string own(Localization::Current().Language());
    const bool readsGeorgian = own == "Georgian";
    Driver& second = NewPlayer();
    // TAVIK_LANGUAGE can give every player Georgian, so the second takes whichever language the
    // first does not have.
    RunCommand(second, readsGeorgian ? "language ru" : "language ka");
    RunCommand(second, "restart");
    RunCommand(second, "wait 0.5");

    EXPECT_EQ(first.Use().Time().UtcNow(), second.Use().Time().UtcNow());
    EXPECT_EQ(Localization::Current().Language(), readsGeorgian ? "Russian" : "Georgian");
    first.Use();
    EXPECT_EQ(Localization::Current().Language(), own);
}

TEST_F(Journey, TheStartLanguageIsStoredAsIfChosenAndARestartKeepsWhatWasChosenSince) {
    // Built without NewPlayer, so TAVIK_LANGUAGE cannot replace the two languages under test.
    // TearDown does not print this player's screen, as it is not among _players.
    Driver player(World, {.SystemLanguage = "en", .Language = "ru"});
    player.Wait(0.5);
    player.Use();
    EXPECT_EQ(Localization::Current().Language(), "Russian");
    EXPECT_EQ(Managers::Preferences().CurrentLanguage(), TLanguage::Russian) << "the catalogue's names follow it";

    RunCommand(player, "language ka");
    RunCommand(player, "restart");
    RunCommand(player, "wait 0.5");
    EXPECT_EQ(Localization::Current().Language(), "Georgian");
}

TEST_F(Journey, APopupIsSeenOnlyWhileItIsOpen) {
    Driver& player = NewPlayer();
    player.Until("LicenseTermsVersion/Accept");
    EXPECT_TRUE(player.Sees("LicenseTermsVersion"));
    player.Tap("LicenseTermsVersion/Accept");
    player.Until("PlayAsGuest");
    EXPECT_FALSE(player.Sees("NoChips"));
}

TEST_F(Journey, ABadCommandSaysWhatIsWrong) {
    Driver& player = NewPlayer();
    // A command line and a part of its complaint. Names may hold spaces: "tap Nothing at all"
    // looks for "Nothing at all".
    const std::pair<const char*, const char*> cases[] = {{"fly away", "unknown command fly"},
                                                         {"tap", "usage: tap NAME"},
                                                         {"drag Cell 3 10 up", "\"up\" is not a number"},
                                                         {"tap Nothing at all", "Nothing at all is not shown"},
                                                         {"type hello", "no field has the focus"}};
    for (const auto& [line, complaint] : cases) {
        // The extra parentheses keep the comma in the capture list from splitting the macro's
        // arguments.
        EXPECT_THAT(([&, line = line] { RunCommand(player, line); }), ThrowsMessage<DriveError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace tavik
