/*
 * Checks how CommandLine::Parse reads options, a link and a settings file, and that each mistake
 * comes back as text in Error. Parse opens the settings file itself, so the tests write real files
 * into a temporary folder.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>

#include "platform/storage/Files.h"
#include "support/TemporaryFolder.h"

namespace tavik {
namespace {

CommandLine Parse(const std::vector<std::string>& words) {
    // The views point into words, which in these tests is a temporary that dies with the calling
    // statement. Fields read later must therefore hold copies of their own.
    return CommandLine::Parse(std::vector<std::string_view>(words.begin(), words.end()));
}

TEST(CommandLine, ReadsEveryOption) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "debug.json",
                R"({"DebugMode": true, "BackendEnviroment": 2, "SocialPlatform": "VK", "Own": 1})");
    // An option takes its value either after an equals sign or as the next word; the bare word is
    // the link, even with an equals sign inside.
    const CommandLine line =
        Parse({"--size=1024x768", "x/invite?data=e30=", "--settings", folder / "debug.json", "--data-dir", "saves"});
    EXPECT_EQ(line.Error, "");
    EXPECT_EQ(line.Size, (Vec2{1024, 768}));
    EXPECT_EQ(line.Link, "x/invite?data=e30=");
    EXPECT_EQ(line.DataDir, "saves");
    EXPECT_TRUE(line.Settings["DebugMode"].Bool());
}

TEST(CommandLine, SaysWhatIsWrong) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "list.json", "[1]");
    ReplaceFile(folder / "broken.json", "{\n  \"DebugMode\": true,\n}");
    ReplaceFile(folder / "host.json", R"({"DevHost": 5})");
    ReplaceFile(folder / "flag.json", R"({"DebugLog": "yes"})");
    ReplaceFile(folder / "version.json", R"({"SettingsVersion": 1.5})");
    ReplaceFile(folder / "server.json", R"({"BackendEnviroment": "production"})");
    // Each case holds one mistake, and the complaint is only a part of the message. A side of a
    // size can be too small (0) or too large (99999), and 5 is called a whole number where 1.5 is
    // called a number.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fast"}, "unknown option --fast"},
        {{"--data-dir"}, "needs a value"},
        {{"--size", "800"}, "WxH"},
        {{"--size", "0x600"}, "WxH"},
        {{"--size", "99999x600"}, "WxH"},
        {{"--settings", folder.Path()}, "cannot read"},
        {{"--settings", folder / "list.json"}, "not a JSON object"},
        {{"--settings", folder / "broken.json"}, "broken.json is not JSON: line 3, column 1"},
        {{"--settings", folder / "host.json"}, "host.json: DevHost must be text, not a whole number"},
        {{"--settings", folder / "flag.json"}, "DebugLog must be true or false, not text"},
        {{"--settings", folder / "version.json"}, "SettingsVersion must be a whole number, not a number"},
        {{"--settings", folder / "server.json"},
         R"(BackendEnviroment must be one of dev, staging, prod, stagingWeb, prodWeb or its number, not "production")"},
        {{"one", "two"}, "one link"},
    };
    for (const auto& [words, complaint] : cases) EXPECT_THAT(Parse(words).Error, testing::HasSubstr(complaint));
}

}  // namespace
}  // namespace tavik
