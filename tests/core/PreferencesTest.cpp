/*
 * Checks what the preference manager keeps, where it keeps it and how it reads values that are
 * old, damaged or odd. Tests either change settings through the manager or plant raw text in the
 * two stores behind it, then read back through the getters, often with a restart between. The
 * fixture opens preferences.json anew for every disk check, so those checks see what was really
 * written and not what the running game holds in memory. Secrets have a store of their own, and
 * several tests search the file and the log to prove that a token or password is in neither.
 */
#include <gmock/gmock.h>

#include "core/preferences/UserPreferenceManager.h"
#include "engine/Localization.h"
#include "engine/draw/Screen.h"
#include "platform/storage/Files.h"
#include "platform/storage/SecureStore.h"
#include "support/TestGame.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Preferences : testing::Test {
    TestGame game;

    // These are looked up at every use and not kept in the fixture, so a line after game.Restart()
    // reaches whatever objects are current then.
    static UserPreferenceManager& Prefs() { return Managers::Preferences(); }
    static KeyValueStore& Store() { return App().Get<KeyValueStore>(); }
    static SecureStore& Secrets() { return App().Get<SecureStore>(); }

    /// What a crash at this moment would leave.
    KeyValueStore OnDisk() const { return KeyValueStore(game.Folder / "preferences.json"); }
    // The record is itself JSON text under one key of the file, hence the second parse. The text
    // is dereferenced unchecked, so the key has to be in the file before this is called.
    Json RecordOnDisk() const { return Json::Parse(*OnDisk().Text("preferences_v3")); }

    // Gives the player both a session and a rating of 70 chips, so that a test can tell whether
    // the two survive a restart or go together. The token is distinctive text to search for in the
    // file and the log.
    static void SignIn() {
        TSession session;
        session.AccessToken = "bearer-token";
        Prefs().SetSession(session);
        Prefs().SetUserRating(UserRating(Json::Object({{"chips", 70}})));
    }
};

TEST_F(Preferences, ChangesReachTheDiskOnPauseFocusLossAndQuit) {
    Prefs().SetCurrentDeck("paused");
    // Without this check the next one would prove nothing, because the setter itself might have
    // done the writing.
    EXPECT_FALSE(RecordOnDisk().Has("current deck"));
    App().SetPaused(true);
    EXPECT_EQ(RecordOnDisk()["current deck"].Text(), "paused");

    Prefs().SetCurrentDeck("unfocused");
    // The file still says "paused" here, so the new value can get there only by a second write.
    Screen::Current().Input.Raise({InputEvent::Kind::FocusLost});
    EXPECT_EQ(RecordOnDisk()["current deck"].Text(), "unfocused");

    Prefs().SetMusicEnabled(false);
    SignIn();
    // These two changes follow the last forced write, so only the restart is left to save them.
    game.Restart();
    EXPECT_EQ(RecordOnDisk()["music enabled"].Text(), "False");
    EXPECT_EQ(Prefs().UserRating().Chips(), 70);
    EXPECT_EQ(Prefs().Session().AccessToken, "bearer-token");
    // The session has just been read back after a restart, yet its token may be in neither text.
    // Joining file and log lets one matcher search both.
    EXPECT_THAT(*ReadWholeFile(game.Folder / "preferences.json") + game.Log.Text(), Not(HasSubstr("bearer-token")));
}

TEST_F(Preferences, TheSavedGameAndItsFlagAreWrittenAtOnce) {
    Prefs().SetSingleplayerSave("deal 3");
    // The save has a key of its own beside the record, while the flag below lies inside the
    // record. No pause comes before either check, so each setter must have written by itself.
    EXPECT_EQ(OnDisk().Text("singleplayer save"), "deal 3");
    Prefs().SetSingleplayerHasSave(true);
    EXPECT_TRUE(RecordOnDisk()["singleplayer"]["hasSave"].Bool());
}

TEST_F(Preferences, AWipeTakesTheSessionButNeverAGuestProfile) {
    // Each start pairs its settings with whether they wipe. The second goes from version 2 back to
    // 1 and must keep everything, so a mere difference from the previous start is no reason to
    // wipe.
    const std::pair<Json, bool> starts[] = {{Json::Object({{"SettingsVersion", 2}}), true},
                                            {Json::Object({{"SettingsVersion", 1}}), false},
                                            {Json::Object({{"DeletePreferences", true}}), true}};
    // Set once, outside the loop, so the guest profile has to outlive all three starts, two of
    // which wipe.
    Secrets().Set("profile_12345678", "guest");
    for (const auto& [settings, wipes] : starts) {
        SignIn();
        Prefs().SetLegacyPassword("hunter2");
        game.Restart(settings);
        EXPECT_EQ(Prefs().HasSession(), !wipes) << settings.ToString();
        EXPECT_EQ(Prefs().HasUserRating(), !wipes);
        EXPECT_EQ(Prefs().LegacyPassword().empty(), wipes);
        EXPECT_EQ(Secrets().Get("profile_12345678"), "guest");
    }
}

TEST_F(Preferences, TheLegacySignInIsCarriedOverWithItsPasswordKeptSecret) {
    Store().Set("preferences", R"({"email": "old@example.com", "password": "hunter2"})");
    EXPECT_TRUE(Prefs().HasLegacyEmailPassword());
    EXPECT_EQ(Prefs().LegacyEmail(), "old@example.com");
    EXPECT_EQ(Prefs().LegacyPassword(), "hunter2");
    // The old record brought the password in as plain text. By now the getter returns it, but the
    // file and the log must no longer show it.
    EXPECT_THAT(*ReadWholeFile(game.Folder / "preferences.json") + game.Log.Text(), Not(HasSubstr("hunter2")));
    EXPECT_FALSE(game.Log.Contains("old@example.com"));
}

TEST_F(Preferences, ABlankLegacyEmailIsNoSignIn) {
    // A single space counts as no email, and the password beside it is then not reported either.
    Store().Set("preferences", R"({"email": " ", "password": "hunter2"})");
    EXPECT_FALSE(Prefs().HasLegacyEmailPassword());
    EXPECT_EQ(Prefs().LegacyEmail() + Prefs().LegacyPassword(), "");
}

TEST_F(Preferences, APlainSessionMovesToTheSecureStore) {
    // The manager is asked for before the plain session exists, so the move cannot depend on what
    // was in the store when the manager started.
    Prefs();
    Store().Set("session", R"({"data": {"jwt": "old-token"}})");
    EXPECT_TRUE(Prefs().HasSession());
    EXPECT_EQ(Prefs().Session().AccessToken, "old-token");
    EXPECT_FALSE(Store().Has("session"));
    EXPECT_TRUE(Secrets().Get("session"));
}

TEST_F(Preferences, ADamagedRecordIsSetAsideAndStartsAfreshKeepingTheOtherKeys) {
    Store().Set("preferences_v3", "{broken");
    Store().Set("singleplayer save", "deal 3");
    Store().Set("user rating", R"({"chips": 70})");
    Secrets().Set("session", R"({"data": {"jwt": "kept-token"}})");
    // The first getter meets the broken record and answers with a default. Only the record's own
    // text goes to the numbered file, not the whole preferences file.
    EXPECT_TRUE(Prefs().SoundsEnabled());
    EXPECT_EQ(ReadWholeFile(game.Folder / "preferences.json.damaged-1"), "{broken");
    EXPECT_EQ(Prefs().SingleplayerSave(), "deal 3");
    // Nothing here sets this flag, and the record that holds it was unreadable. The expected true
    // goes with the save text, which survived under its own key.
    EXPECT_TRUE(Prefs().SingleplayerHasSave());
    EXPECT_EQ(Prefs().UserRating().Chips(), 70);
    EXPECT_EQ(Prefs().Session().AccessToken, "kept-token");
    EXPECT_TRUE(RecordOnDisk()["singleplayer"]["hasSave"].Bool());

    Prefs().SetCurrentTable("table_tavern");
    // An unreadable rating costs only the rating; the table stored in the record must still be
    // there after the restart.
    Store().Set("user rating", "<html>");
    game.Restart();
    EXPECT_FALSE(Prefs().HasUserRating());
    EXPECT_EQ(Prefs().CurrentTable(), "table_tavern");
}

TEST_F(Preferences, TheLanguageFollowsTheSystemUntilOneIsStored) {
    // Only the desktop's language counts, not the words shown before; a Georgian desktop gets English.
    const std::tuple<std::string, std::string_view, TLanguage> systems[] = {{"uk", "English", TLanguage::Russian},
                                                                            {"ka", "English", TLanguage::English},
                                                                            {"de", "English", TLanguage::English},
                                                                            {"de", "Georgian", TLanguage::English}};
    for (const auto& [system, words, language] : systems) {
        game.Device->Language = system;
        game.Restart();
        Localization::Current().SetLanguage(words);
        // Klingon names no known language, so the stored value counts as none and the system
        // decides.
        Store().Set("preferences_v3", R"({"not sync": {"settings version": "1"}, "language": "Klingon"})");
        EXPECT_EQ(Prefs().CurrentLanguage(), language);
        EXPECT_EQ(Localization::Current().Language(), NameOf(language));
    }
    Prefs().SetCurrentLanguage(TLanguage::Russian);
    game.Restart();
    // Reaching the manager is enough to put the stored language in force. The desktop is still
    // "de" from the last round, which alone would give English.
    Prefs();
    EXPECT_EQ(Localization::Current().Language(), "Russian");
}

TEST_F(Preferences, OddValuesReadByTheRulesOfTheRecord) {
    Store().Set("preferences_v3", R"({"not sync": {"settings version": "7"}, "sounds volume 2": "0.5",
        "music enabled": "yes", "sounds enabled": "", "cards sorting": "1.5", "singleplayer": {"rules": "0"}})");
    EXPECT_EQ(Prefs().SoundVolume(), 0);
    EXPECT_EQ(Prefs().MusicVolume(), 0.5f);
    EXPECT_TRUE(Prefs().MusicEnabled());
    EXPECT_FALSE(Prefs().SoundsEnabled());
    EXPECT_EQ(Prefs().CardsSorting(), 0);
    EXPECT_EQ(static_cast<int>(Prefs().SingleplayerGameRules()), 2);

    Prefs().SetCardsSorting(1);
    EXPECT_EQ(Prefs().CardsSorting(), 1);
    // Volumes are held to 0 to 1 and rounded to two decimals, with exact halves going to the even
    // digit: 12.5 hundredths become 12, but 37.5 become 38.
    for (const auto& [set, read] : {std::pair{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.125f, 0.12f}, {0.375f, 0.38f}}) {
        Prefs().SetSoundVolume(set);
        EXPECT_FLOAT_EQ(Prefs().SoundVolume(), read);
    }
}

TEST_F(Preferences, RecentListsMoveRepeatsForwardAndDropTheOldest) {
    for (const char* id : {"a", "b", "c", "d", "e", "f", "d", "g"}) Prefs().AddLastChatPhrase(id);
    // The first six fill the list. The second "d" moves to the front without growing it, and "g"
    // then pushes out "a", the oldest.
    EXPECT_THAT(Prefs().LastChatPhrases(), ElementsAre("g", "d", "f", "e", "c", "b"));
    for (int id = 0; id < 40; ++id) Prefs().AddLastChatSmile(std::to_string(id));
    // With 0 to 39 added newest first, an oldest entry of 8 means that 32 smiles are kept.
    EXPECT_EQ(Prefs().LastChatSmiles().back(), "8");
    EXPECT_THAT(Prefs().LastChatGifts(), ElementsAre());
}

TEST_F(Preferences, PricesReadWithEitherDecimalSeparator) {
    Prefs().SetSkusList({{.productId = "coffee_cup", .priceValue = 4.99f}});
    EXPECT_EQ(Prefs().SkusList().at(0).priceValue, 4.99f);
    Store().Set("skus_list", R"([{"product_id": "coffee_cup", "priceValue": "4,99"}])");
    EXPECT_EQ(Prefs().SkusList().at(0).priceValue, 4.99f);
}

}  // namespace
}  // namespace tavik
