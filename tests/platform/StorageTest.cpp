/*
 * Checks what reaches the disk when things go wrong: damaged stores, a full disk, a killed writer,
 * no keyring, a second game on the same folder, a broken archive. The storage tests work in a
 * temporary folder and mostly write through one object and read back through a fresh one, so that
 * nothing still in memory can pass for stored data. Log messages are captured from the start of
 * each of them.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/device/ChildProcess.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/SecureStore.h"
#include "platform/storage/Zip.h"
#include "support/DamagedLibrary.h"
#include "support/TemporaryFolder.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

struct Storage : testing::Test {
    log::Capture logged;
    TemporaryFolder folder;
    fs::path file = folder / "store.json";
};

TEST_F(Storage, OnlyFlushedChangesSurvive) {
    KeyValueStore store(file);
    store.Set("name", "Нино \"N\"\n");
    store.Set("games", -3);
    ASSERT_TRUE(store.Flush());
    // Removed in memory but not flushed, so the reopened store must still have the name.
    store.Remove("name");

    const KeyValueStore reopened(file);
    EXPECT_EQ(reopened.Text("name"), "Нино \"N\"\n");
    EXPECT_EQ(reopened.Int("games"), -3);
    EXPECT_EQ(reopened.Text("other"), std::nullopt);
}

TEST_F(Storage, EachDamagedStoreIsKeptAndTheStoreStartsEmpty) {
    // One text is cut off, the other is valid JSON but not an object; both count as damage. The
    // second round must not overwrite the copy kept in the first, hence the numbers at the end of
    // the names.
    for (const char* damaged : {"{\"half\": ", "[]"}) {
        ReplaceFile(file, damaged);
        EXPECT_THAT(KeyValueStore(file).Keys(), ElementsAre());
    }
    EXPECT_EQ(ReadWholeFile(folder / "store.json.damaged-1"), "{\"half\": ");
    EXPECT_EQ(ReadWholeFile(folder / "store.json.damaged-2"), "[]");
}

TEST_F(Storage, AFullDiskKeepsTheOldFileAndTheChangeIsWrittenLater) {
    KeyValueStore store(file);
    store.Set("save", "old");
    store.Flush();
    // Longer than the limit of 1000 bytes set below, so the flush cannot finish.
    store.Set("save", std::string(10'000, 'n'));

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard limit stays as it was, because an ordinary process
    // could not raise it again.
    const rlimit tight{1000, usual.rlim_max};
    // Passing the file size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error instead, much as on a full disk.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = store.Flush();
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(logged.Contains("Could not write"));
    EXPECT_EQ(KeyValueStore(file).Text("save"), "old");
    // The failed flush must keep the change pending: the same store writes it now without another
    // Set.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(KeyValueStore(file).Text("save")->size(), 10'000u);
}

TEST_F(Storage, AKilledWriterLeavesAWholeFile) {
    // Both versions are one mebibyte of a single letter, so a shortened file or a mixture of the
    // two equals neither.
    const std::string versions[] = {std::string(1 << 20, 'a'), std::string(1 << 20, 'b')};
    ReplaceFile(file, versions[0]);
    for (int round = 1; round <= 10; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop; only the SIGKILL below ends it.
            for (unsigned turn = 0;; ++turn) ReplaceFile(file, versions[turn % 2]);
        }
        // Waits of 1 to 10 ms let the kill fall at different moments of a write.
        std::this_thread::sleep_for(std::chrono::milliseconds(round));
        kill(writer, SIGKILL);
        // Once the child has been waited for, nobody is still writing the file that is read next.
        waitpid(writer, nullptr, 0);
        const std::optional<Bytes> contents = ReadWholeFile(file);
        EXPECT_TRUE(contents == versions[0] || contents == versions[1]);
    }
}

TEST_F(Storage, SecretsAreWrittenAtOnceForTheUserAlone) {
    FileSecureStore secrets(folder.Path());
    for (const char* name : {"profile_b", "session", "profile_a"}) secrets.Set(name, "secret");
    secrets.Remove("session");

    // Names come back in the order they were set, not sorted, and no flush was asked for.
    EXPECT_THAT(FileSecureStore(folder.Path()).Names(), ElementsAre("profile_b", "profile_a"));
    EXPECT_EQ(fs::status(folder / "secrets.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, WithoutAKeyringOrItsLibraryTheSecretsAreKeptInTheFile) {
    // No bus can be reached at this address, so the result does not depend on a keyring running on
    // the machine.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
    const auto keepsASecret = [](const fs::path& folder) {
        OpenSecureStore(folder)->Set("profile", "secret");
        return FileSecureStore(folder).Get("profile") == "secret";
    };
    EXPECT_TRUE(keepsASecret(folder.Path()));
    EXPECT_TRUE(logged.Contains("warning: No keyring answers (")) << logged.Text();

    const DamagedLibrary damaged("libsecret-1.so.0");
    // The block runs in a child process whose exit code and error output are matched. The child
    // therefore prints its captured log to stderr, and reports through its exit code whether the
    // secret was kept.
    EXPECT_EXIT(
        {
            const bool kept = keepsASecret(folder.Path());
            std::fputs(logged.Text().c_str(), stderr);
            std::_Exit(kept ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS),
        "The library libsecret-1.so.0 cannot be opened: .*file too short\n"
        "warning: No keyring answers \\(its library cannot be loaded\\), so secrets are kept in a file");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

TEST_F(Storage, AFolderHasOneNameHoweverItIsWritten) {
    // The detour through a and the closing slash both have to disappear for the paths to be equal.
    const DataFolders game = DataFolders::Within(folder / "a/../game/");
    EXPECT_EQ(game.Data, DataFolders::Within(folder / "game").Data);
    EXPECT_EQ(game.State, game.Data);
    EXPECT_EQ(game.Cache, game.Data / "cache");
}

TEST_F(Storage, TheSecondGameHandsItsLinkToTheFirst) {
    // Optional, so that the lock can be given up halfway through the test while the second one
    // still exists.
    std::optional<FolderLock> first(folder / "data");
    FolderLock second(folder / "data");
    ASSERT_EQ(first->State(), FolderLock::Status::Held);
    ASSERT_EQ(second.State(), FolderLock::Status::HeldByAnother);

    EXPECT_TRUE(second.HandOver("one") && second.HandOver("two\nlines"));
    // A link of 100,000 characters is refused whole: the list taken next holds no part of it.
    EXPECT_FALSE(second.HandOver(std::string(100'000, 'x')));
    EXPECT_THAT(first->TakeLinks(), ElementsAre("one", "two\nlines"));
    EXPECT_THAT(first->TakeLinks(), ElementsAre());

    first.reset();
    EXPECT_EQ(FolderLock(folder / "data").State(), FolderLock::Status::Held);
    // A plain file stands where the parent folder should be, so no lock can be made there. That is
    // told apart from a folder held by another.
    ReplaceFile(file, "");
    EXPECT_EQ(FolderLock(file / "data").State(), FolderLock::Status::Unusable);
}

TEST(Zip, ReadsWhatWasWrittenAndRefusesDamage) {
    // The length 12 counts the zero byte in the middle (7 + 1 + 4); without it the text would end
    // after "picture".
    const ZipEntries entries{{"../smile.png", std::string("picture\0data", 12)}, {"empty", ""}};
    Bytes archive = WriteZip(entries);
    EXPECT_EQ(ReadZip(archive), entries);
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926);

    EXPECT_FALSE(ReadZip(""));
    EXPECT_FALSE(ReadZip(archive.substr(0, archive.size() / 2)));
    // Finding the text requires that the content lies uncompressed in the archive. One changed
    // letter leaves all sizes right, so the checksum has to reveal it.
    archive[archive.find("picture")] = 'P';
    EXPECT_FALSE(ReadZip(archive));
}

TEST(ChildProcess, ArgumentsReachNoShell) {
    EXPECT_FALSE(ChildProcess::Start({"no-such-picker"}));
    // A shell would replace both forms of id by its output; echo has to receive them as plain
    // text.
    const auto echo = ChildProcess::Start({"echo", "$(id); `id`"});
    while (!echo->HasEnded()) std::this_thread::yield();
    EXPECT_TRUE(echo->Succeeded());
    EXPECT_EQ(echo->Output(), "$(id); `id`\n");
}

}  // namespace
}  // namespace tavik
