/*
 * Checks the translation tables against the files under the locale resources, then checks lookup
 * and formatting at run time. The first test works on raw text and parsed JSON together and needs
 * no application. The other two construct an Application before they touch the current
 * Localization.
 */
#include "engine/Localization.h"

#include <gtest/gtest.h>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Application.h"
#include "platform/Resources.h"

namespace tavik {
namespace {

// Tries the ten forms {0} to {9}; the tripled braces in the format string come out as one literal
// brace on either side of the number. A set makes word order and repetition irrelevant, so a
// translation may move its arguments about.
std::set<int> Placeholders(const std::string& text) {
    std::set<int> used;
    for (int i = 0; i < 10; ++i) {
        if (Contains(text, fmt::format("{{{}}}", i))) used.insert(i);
    }
    return used;
}

TEST(Localization, EveryTermIsDefinedOnceInEveryLanguageWithTheSamePlaceholders) {
    std::map<std::string, std::string> homes;
    for (const std::string& file : Resources::List("locale")) {
        const std::string text = Resources::Read(file).value_or("");
        const Json terms = Json::Parse(text);
        EXPECT_TRUE(terms.IsObject()) << file;
        for (const auto& [term, texts] : terms.Members()) {
            EXPECT_TRUE(homes.emplace(term, file).second) << term << " is in " << homes[term] << " and " << file;
            const std::string key = '"' + term + "\":";
            // The raw text is searched for a repeat: the first and last match of the quoted key
            // coincide only when it stands there once.
            EXPECT_EQ(text.find(key), text.rfind(key)) << term << " is twice in " << file;
            for (const auto& language : Localization::kLanguages) {
                const std::string translation = texts[language.Code].Text();
                EXPECT_NE(translation, "") << term << " has no " << language.Name;
                EXPECT_EQ(Placeholders(translation), Placeholders(texts["en"].Text())) << term << ", " << language.Name;
            }
        }
    }
    // Guards against an empty listing, with which the loops above would pass without checking a
    // thing.
    EXPECT_TRUE(homes.contains("Common/Cancel"));
}

TEST(Localization, TranslatesIntoTheChosenLanguage) {
    Application app;
    int changes = 0;
    Localization::Current().LanguageChanged.Subscribe(app, [&] { ++changes; });
    EXPECT_EQ(Translate("Common/Yes"), "Yes");

    EXPECT_TRUE(Localization::Current().SetLanguage("Russian"));
    // The code names the language already chosen by its name, so the call succeeds but the count
    // of changes stays at one.
    EXPECT_TRUE(Localization::Current().SetLanguage("ru"));
    EXPECT_FALSE(Localization::Current().SetLanguage("Klingon"));
    EXPECT_EQ(Translate("Common/Yes"), "Да");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Literal("Common/Yes").Text(), "Common/Yes");
}

TEST(Localization, AMissingTermIsLoggedAndABadFormatIsLeftAsItStands) {
    Application app;
    const log::Capture log;
    // {1} becomes 5 and {0} becomes the text "{1}", which is not expanded a second time. {7} has
    // no argument and the last brace is never closed, so both stay.
    EXPECT_EQ(Translate("{1} {0} {7} {", "{1}", 5), "5 {1} {7} {");
    EXPECT_TRUE(log.Contains("There is no term"));

    EXPECT_TRUE(Localization::Has("Common/Yes"));
    EXPECT_FALSE(Localization::Has("Common/Nonsense"));
    EXPECT_EQ(Localization::Current().MissingTerms(), std::vector<std::string>{"{1} {0} {7} {"})
        << "asking after a term does not miss it";
}

}  // namespace
}  // namespace tavik
