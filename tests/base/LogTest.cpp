/*
 * Checks where log lines go while a log::File lives, after it is gone and when it cannot be
 * opened.
 */
#include "base/LogFile.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "support/TemporaryFolder.h"

namespace tavik {
namespace {

using testing::HasSubstr;
using testing::Not;

// A file that is missing or cannot be opened reads as empty text.
std::string Contents(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

TEST(LogFile, TakesEveryLineAndLeavesTheTerminalWarningsAndErrors) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder / "state/tavik.log";
    {
        std::filesystem::create_directory(folder / "state");
        // Text from an earlier run, which opening the log must replace; the comparison at the end
        // would show it.
        std::ofstream(path) << "the last run\n";
        testing::internal::CaptureStderr();
        {
            // The inner scope bounds the redirection: within it the terminal gets only warnings
            // and errors, and after it "after" reaches the terminal but not the file.
            const log::File file(path);
            EXPECT_EQ(file.Problem(), "");
            log::Info("valid card: rank_8 suit_C");
            log::Warning("slow");
            log::Error("broken");
        }
        log::Info("after");
        const std::string terminal = testing::internal::GetCapturedStderr();
        EXPECT_EQ(terminal, "warning: slow\nerror: broken\nafter\n");
    }
    EXPECT_EQ(Contents(path), "valid card: rank_8 suit_C\nwarning: slow\nerror: broken\n");
}

TEST(LogFile, ThatCannotBeWrittenLeavesEveryLineOnTheTerminal) {
    const TemporaryFolder folder;
    // An ordinary file in the place of the folder makes the log's path impossible to create.
    std::ofstream(folder / "taken") << "a file where a folder should be";
    testing::internal::CaptureStderr();
    {
        const log::File file(folder / "taken/tavik.log");
        EXPECT_THAT(file.Problem(), Not(""));
        log::Info("kept");
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("kept\n"));
}

}  // namespace
}  // namespace tavik
