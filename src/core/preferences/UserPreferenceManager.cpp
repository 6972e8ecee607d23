/*
 * Holds the settings as one JSON record in memory, which getters and setters work on and Save
 * writes to the store and flushes. Init has to come first: it loads the record, replacing a
 * missing, damaged or outdated one, and only then picks the language. Passwords and the session
 * live in the secure store, so wiping the preferences has to clear both stores.
 */
#include "core/preferences/UserPreferenceManager.h"

#include "base/Algorithms.h"
#include "base/Geometry.h"
#include "base/Log.h"
#include "core/preferences/PreferenceKeys.h"
#include "engine/Application.h"
#include "engine/Localization.h"
#include "engine/draw/Screen.h"
#include "platform/device/Device.h"
#include "platform/storage/SecureStore.h"

namespace tavik {
namespace {

using namespace preference_keys;

// The records checked at load. Keys left out, such as kSave, are not tested.
constexpr std::string_view kJsonKeys[] = {kRecord, kEarlierRecord, kUserRating, kDlcList, kProducts,
                                          kSkins,  kSkus,          kPhrases,    kSmiles,  kGifts};
constexpr std::string_view kLanguagesThatReadRussian[] = {"ru", "be", "uk"};
constexpr int kYardRules = 2;

struct LegacySignIn {
    std::string Email;
    std::string Password;
};

/// Keeps a copy of each record that cannot be read and removes it; true when the settings record was one of them.
bool SetAsideDamagedRecords(KeyValueStore& store) {
    bool settingsDamaged = false;
    for (const std::string_view key : kJsonKeys) {
        const std::optional<std::string> text = store.Text(key);
        if (!text) continue;
        const Json record = Json::Parse(*text);
        // The settings must be an object, while the others need only parse: "[]" is set aside
        // under kRecord but kept under kSkus.
        if (key == kRecord ? record.IsObject() : !record.IsMissing()) continue;
        // The copy is made before the key is removed, so the text is not lost.
        store.SetAside(*text);
        store.Remove(key);
        settingsDamaged = settingsDamaged || key == kRecord;
    }
    return settingsDamaged;
}

std::optional<LegacySignIn> FindLegacySignIn(const KeyValueStore& store) {
    // With no earlier record this parses an empty text, which has no e-mail, so the result is
    // none.
    const Json record = Json::Parse(store.Text(kEarlierRecord).value_or(""));
    if (!record.Has("email")) return std::nullopt;
    const LegacySignIn signIn{record["email"].Text(), record["password"].Text()};
    log::Info("Has email legacy: ***");  // an address never goes to a log
    return IsBlank(signIn.Email) ? std::nullopt : std::optional(signIn);
}

// Some settings, such as the language, are left out here; their getters fill them in on first use.
Json NewRecord(int settingsVersion) {
    return Json::Object({
        {"has legacy", "False"},
        {"legacy", Json::Object({{"email", ""}, {"password", ""}})},
        {"game id", "null"},
        {"music enabled", true},
        {"music volume", 50},
        {"sounds enabled", true},
        {"sounds volume", 100},
        {"music volume 2", 50},
        {"sounds volume 2", 100},
        {"email", ""},
        {"password", ""},
        {"quality", 2},
        {"not sync", Json::Object({{"settings version", settingsVersion}})},
        {"singleplayer", Json::Object({
                             {"enabled", false},
                             {"rules", 1},
                             {"leftBot", 1},
                             {"topBot", 1},
                             {"rightBot", 1},
                             {"short", false},
                             {"hasSave", false},
                             {"gameOptions", "new"},
                             {"tutorial_enabled", false},
                         })},
        {"dont show tutorial message", false},
    });
}

/// A desktop that reads Russian starts in Russian, and every other one, a Georgian one too, in English.
TLanguage LanguageOfDevice() {
    return Includes(kLanguagesThatReadRussian, App().Get<Device>().SystemLanguage()) ? TLanguage::Russian
                                                                                     : TLanguage::English;
}

}  // namespace

void UserPreferenceManager::Init(const UserPreferenceManagerArgs& args) {
    // Deleting before loading makes Load find no record and build a new one.
    if (args.DeletePreferences) Delete();
    Load(args.SettingsVersion);
    Localization::Current().SetLanguage(NameOf(CurrentLanguage()));
    Screen::Current().Input.Subscribe(*this, [this](const InputEvent& event) {
        if (event.Type == InputEvent::Kind::FocusLost) Save();
    });
}

void UserPreferenceManager::Load(int settingsVersion) {
    KeyValueStore& store = App().Get<KeyValueStore>();
    const bool settingsDamaged = SetAsideDamagedRecords(store);
    // Read before any Delete below, which clears the store that this record is in.
    const std::optional<LegacySignIn> legacy = FindLegacySignIn(store);

    if (const std::optional<std::string> stored = store.Text(kRecord)) {
        _preferences = Json::Parse(*stored);
        const Json& version = _preferences["not sync"]["settings version"];
        // A record without a version counts as outdated. With version 3 stored and 4 asked for,
        // the store is cleared and the second call finds no record, so it writes one of version 4
        // and goes no deeper. An equal or higher version is used as it is.
        if (!version.IsMissing() && version.Int() >= settingsVersion) return;
        Delete();
        return Load(settingsVersion);
    }

    // A damaged record starts the settings afresh, but the saved game, the session and the cached records are
    // sound and stay.
    if (!settingsDamaged) Delete();
    log::Info("UserPreferenceManager: preferences_v3 is empty");
    _preferences = NewRecord(settingsVersion);
    // The new record says that there is no saved game, but after damage the save itself may still
    // be there, so the flag is set from it.
    if (settingsDamaged) SetSingleplayer("hasSave", Flag(!SingleplayerSave().empty()));
    // This has to follow Delete, which would remove the password from the secure store again.
    if (legacy) {
        SetHasLegacyEmailPassword(true);
        SetLegacyEmail(legacy->Email);
        SetLegacyPassword(legacy->Password);
    }
    Save();
}

void UserPreferenceManager::Delete() {
    log::Info("UserPreferenceManager: Delete preferences.");
    // The record in memory stays as it was, so a Save before the next Load would write the old
    // settings back.
    App().Get<KeyValueStore>().Clear();
    App().Get<SecureStore>().Remove(kSession);
    App().Get<SecureStore>().Remove(kLegacyPassword);
}

void UserPreferenceManager::SetPreferences() {
    // Before `Load` there is no record, and the stored one must not be lost to that.
    if (_preferences.IsObject()) App().Get<KeyValueStore>().Set(kRecord, _preferences.ToString());
}

void UserPreferenceManager::Save() {
    SetPreferences();
    App().Get<KeyValueStore>().Flush();
}

void UserPreferenceManager::OnDestroy() {
    log::Info("Preference manager destroyed after {:.1f} seconds", App().Time().RealTime());
    Save();
}

TLanguage UserPreferenceManager::CurrentLanguage() {
    // A missing or unknown name falls through to the device's language, which is then stored, so a
    // later change of the system's language has no effect.
    if (const auto stored = MemberNamed<TLanguage>(kLanguageNames, _preferences["language"].Text())) return *stored;
    const TLanguage language = LanguageOfDevice();
    SetCurrentLanguage(language);
    return language;
}

void UserPreferenceManager::SetCurrentLanguage(TLanguage language) {
    _preferences.Set("language", NameOf(language));
    Localization::Current().SetLanguage(NameOf(language));
}

TLanguage UserPreferenceManager::LastSendedLanguage() {
    const std::string name = Defaulted("last sended language", NameOf(TLanguage::None)).Text();
    // A stored name that matches no language reads as None, the same as when nothing was sent.
    return MemberNamed<TLanguage>(kLanguageNames, name).value_or(TLanguage::None);
}

GameRules UserPreferenceManager::SingleplayerGameRules() {
    // A stored 0 is replaced by 2 for good, and the value is then read again from the record.
    if (Singleplayer("rules").Int() == 0) SetSingleplayer("rules", kYardRules);
    return GameRules{Singleplayer("rules").Int()};
}

void UserPreferenceManager::SetSingleplayerHasSave(bool hasSave) {
    SetSingleplayer("hasSave", Flag(hasSave));
    // Saved at once, so the flag does not wait for the next loss of focus.
    Save();
}

std::string UserPreferenceManager::LegacyPassword() const {
    // The secure store comes first; the record's own field serves only when that has no entry.
    return App().Get<SecureStore>().Get(kLegacyPassword).value_or(_preferences["legacy"]["password"].Text());
}

void UserPreferenceManager::SetLegacyPassword(std::string password) {
    App().Get<SecureStore>().Set(kLegacyPassword, std::move(password));
    // Blanks the field in the record, so the next Save does not write the password in plain
    // settings.
    _preferences.Edit("legacy").Set("password", "");
}

int UserPreferenceManager::Percent(float volume) {
    // 0.125 gives 12.5 and so 12, while 1.7 is first cut to 1 and gives 100.
    return static_cast<int>(std::lrint(Clamp01(volume) * 100));  // halves go to the even neighbour
}

const Json& UserPreferenceManager::Defaulted(std::string_view key, Json value) {
    // Storing the default fixes it for this device, even if the default in the code changes later.
    // The result refers into the record, so read it before the record changes again.
    if (!_preferences.Has(key)) _preferences.Set(key, std::move(value));
    return _preferences[key];
}

}  // namespace tavik
