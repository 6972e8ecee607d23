#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "core/preferences/SkuInfo.h"
#include "core/preferences/TLanguage.h"
#include "engine/Component.h"
#include "engine/ManagerArgs.h"
#include "platform/graphics/Picture.h"
#include "records/AuthParams.h"
#include "records/DlcPack.h"
#include "records/TSession.h"
#include "records/UserRating.h"

namespace tavik {

enum class BotType;
enum class GameRules;
struct ChangeCurrencyArgs;

struct UserPreferenceManagerArgs : ManagerArgs {
    int SettingsVersion = 1;
    bool DeletePreferences = false;
};

/// Everything the game remembers on the device: one record of the player's settings, separate keys for cached server
/// records and counters, the session in the secure store and the avatar in a file.
///
/// Changes reach the disk when the game loses the focus, is paused or resumed, or quits; the saved game at once.
class UserPreferenceManager : public Component {
public:
    void Init(const UserPreferenceManagerArgs& args);
    /// Starts afresh when there is no record, or one of a lower version.
    void Load(int settingsVersion);
    /// Wipes the store, the session and the legacy password. Guest profiles stay.
    void Delete();
    /// Puts the record into the store without flushing it.
    void SetPreferences();
    void Save();

    // What screens hand to each other; never stored.

    bool OneMoreGame = false;
    /// Whether that game is a short one.
    bool OneMoreGameType = false;
    bool NewIOSSubProfile = false;
    bool IsShopOpened = false;
    std::shared_ptr<const tavik::ChangeCurrencyArgs> ChangeCurrencyArgs;
    bool IsFirstLounch = true;
    float HapticIntensityStart = 0, HapticIntensityEnd = 0.3f;
    float HapticSrarpnessStart = 0.3f, HapticSharpnessEnd = 0.7f;

    // The record. Some getters store their default on first use.

    bool SoundsEnabled() const { return _preferences["sounds enabled"].Bool(); }
    void SetSoundsEnabled(bool enabled) { _preferences.Set("sounds enabled", Flag(enabled)); }
    bool MusicEnabled() const { return _preferences["music enabled"].Bool(); }
    void SetMusicEnabled(bool enabled) { _preferences.Set("music enabled", Flag(enabled)); }
    /// From 0 to 1, kept in hundredths.
    float SoundVolume() { return Volume("sounds volume 2", 100); }
    void SetSoundVolume(float volume) { _preferences.Set("sounds volume 2", Percent(volume)); }
    float MusicVolume() { return Volume("music volume 2", 50); }
    void SetMusicVolume(float volume) { _preferences.Set("music volume 2", Percent(volume)); }
    int QualityIndex() const { return _preferences["quality"].Int(); }
    void SetQualityIndex(int index) { _preferences.Set("quality", index); }
    bool IsHapticEnabled() { return Defaulted("haptic_enabled_2", Flag(false)).Bool(); }
    void SetHapticEnabled(bool enabled) { _preferences.Set("haptic_enabled_2", Flag(enabled)); }

    /// Chosen from the system's language until the player chooses.
    TLanguage CurrentLanguage();
    /// Also switches the localisation table.
    void SetCurrentLanguage(TLanguage language);
    /// The language that the server was last told of.
    TLanguage LastSendedLanguage();
    void SetLastSendedLanguage(TLanguage language) { _preferences.Set("last sended language", NameOf(language)); }

    /// 0 sorts the hand by suit, anything else in the reverse order.
    float CardsSorting() { return static_cast<float>(Defaulted("cards sorting", 0).Int()); }
    void SetCardsSorting(float sorting) { _preferences.Set("cards sorting", sorting); }
    bool CardsSortingGroups() { return Defaulted("cards sorting groups", Flag(false)).Bool(); }
    void SetCardsSortingGroups(bool grouped) { _preferences.Set("cards sorting groups", Flag(grouped)); }
    std::string CurrentTable() { return Defaulted("current table", "table_standard").Text(); }
    void SetCurrentTable(std::string codename) { _preferences.Set("current table", std::move(codename)); }
    std::string CurrentDeck() { return Defaulted("current deck", "deck_standard").Text(); }
    void SetCurrentDeck(std::string codename) { _preferences.Set("current deck", std::move(codename)); }
    bool DontShowTutorialMessage() const { return _preferences["dont show tutorial message"].Bool(); }
    void SetDontShowTutorialMessage(bool hidden) { _preferences.Set("dont show tutorial message", Flag(hidden)); }

    /// The online game that the game scene joins.
    std::string GameId() const { return _preferences["game id"].Text(); }
    void SetGameId(std::string id) { _preferences.Set("game id", std::move(id)); }

    bool SingleplayerEnabled() const { return Singleplayer("enabled").Bool(); }
    void SetSingleplayerEnabled(bool enabled) { SetSingleplayer("enabled", Flag(enabled)); }
    bool SingleplayerTutorialEnabled() const { return Singleplayer("tutorial_enabled").Bool(); }
    void SetSingleplayerTutorialEnabled(bool enabled) { SetSingleplayer("tutorial_enabled", Flag(enabled)); }
    bool SingleplayerShort() const { return Singleplayer("short").Bool(); }
    void SetSingleplayerShort(bool isShort) { SetSingleplayer("short", Flag(isShort)); }
    GameRules SingleplayerGameRules();
    void SetSingleplayerGameRules(GameRules rules) { SetSingleplayer("rules", static_cast<int>(rules)); }
    BotType SingleplayerLeftBot() const { return BotType{Singleplayer("leftBot").Int()}; }
    void SetSingleplayerLeftBot(BotType bot) { SetSingleplayer("leftBot", static_cast<int>(bot)); }
    BotType SingleplayerTopBot() const { return BotType{Singleplayer("topBot").Int()}; }
    void SetSingleplayerTopBot(BotType bot) { SetSingleplayer("topBot", static_cast<int>(bot)); }
    BotType SingleplayerRightBot() const { return BotType{Singleplayer("rightBot").Int()}; }
    void SetSingleplayerRightBot(BotType bot) { SetSingleplayer("rightBot", static_cast<int>(bot)); }
    std::string SingleplayerGameOptions() const { return Singleplayer("gameOptions").Text(); }
    void SetSingleplayerGameOptions(std::string options) { SetSingleplayer("gameOptions", std::move(options)); }
    bool SingleplayerHasSave() const { return Singleplayer("hasSave").Bool(); }
    void SetSingleplayerHasSave(bool hasSave);

    /// The e-mail sign-in that an earlier generation of the game left on the device.
    bool HasLegacyEmailPassword() const { return _preferences["has legacy"].Bool(); }
    void SetHasLegacyEmailPassword(bool has) { _preferences.Set("has legacy", Flag(has)); }
    std::string LegacyEmail() const { return _preferences["legacy"]["email"].Text(); }
    void SetLegacyEmail(std::string email) { _preferences.Edit("legacy").Set("email", std::move(email)); }
    std::string LegacyPassword() const;
    void SetLegacyPassword(std::string password);

    // The separate keys. A record is parsed anew on every read, and changed only by setting it.

    bool HasSession() const;
    /// False deletes it; true does nothing.
    void SetHasSession(bool has);
    TSession Session();
    void SetSession(const TSession& session);

    bool HasUserRating() const;
    /// False deletes it; true does nothing.
    void SetHasUserRating(bool has);
    /// An empty profile when none is stored.
    tavik::UserRating UserRating() const;
    void SetUserRating(const tavik::UserRating& profile);

    std::optional<DlcPacksList> DlcList() const;
    void SetDlcList(const DlcPacksList& list);
    bool HasServerProductList() const;
    std::optional<tavik::ServerProductList> ServerProductList() const;
    void SetServerProductList(const tavik::ServerProductList& list);
    bool HasUserSkins() const;
    std::optional<UserSkinsDTO> UserSkins() const;
    void SetUserSkins(const UserSkinsDTO& skins);
    bool IsSkusListExist() const;
    std::vector<SkuInfo> SkusList() const;
    void SetSkusList(const std::vector<SkuInfo>& skus);

    /// Newest first.
    std::vector<std::string> LastChatPhrases() const;
    void SetLastChatPhrases(const std::vector<std::string>& ids);
    void AddLastChatPhrase(const std::string& id);
    std::vector<std::string> LastChatSmiles() const;
    void SetLastChatSmiles(const std::vector<std::string>& ids);
    void AddLastChatSmile(const std::string& id);
    std::vector<std::string> LastChatGifts() const;
    void SetLastChatGifts(const std::vector<std::string>& ids);
    void AddLastChatGift(const std::string& id);

    /// The terms of use that the player accepted; -1 for none.
    int LicenseTermsVersion() { return Counter("license terms version", -1); }
    void SetLicenseTermsVersion(int version) { SetCounter("license terms version", version); }
    int RatingGameCounter() { return Counter("rating game counter"); }
    void SetRatingGameCounter(int games) { SetCounter("rating game counter", games); }
    /// The current run of wins.
    int RatingGameWinCounter() { return Counter("rating game win counter"); }
    void SetRatingGameWinCounter(int wins) { SetCounter("rating game win counter", wins); }
    int LastRatingGameResult() { return Counter("last rating game result"); }
    void SetLastRatingGameResult(int place) { SetCounter("last rating game result", place); }
    int RateAppShowCounter() { return Counter("rate app show counter"); }
    void SetRateAppShowCounter(int reminders) { SetCounter("rate app show counter", reminders); }

    AuthType CurrentAuthPlatform() const;
    void SetCurrentAuthPlatform(AuthType platform);
    /// The secure store's name for the guest profile used last; empty for none.
    std::string CurrentProfileKey() const;
    void SetCurrentProfileKey(std::string key);
    std::string SingleplayerSave() const;
    void SetSingleplayerSave(std::string save);
    /// When the push token was last sent.
    DateTime LastTokenUpdate();
    void SetLastTokenUpdate(DateTime time);

    std::optional<Picture> UserAvatar() const;
    /// Null removes it.
    void SetUserAvatar(const Picture* avatar);

    void OnApplicationPause(bool /*paused*/) override { Save(); }
    void OnApplicationQuit() override { Save(); }
    void OnDestroy() override;

private:
    static Json Flag(bool value) { return value ? "True" : "False"; }
    static int Percent(float volume);
    float Volume(std::string_view key, int percent) { return static_cast<float>(Defaulted(key, percent).Int()) / 100; }
    const Json& Defaulted(std::string_view key, Json value);
    const Json& Singleplayer(std::string_view key) const { return _preferences["singleplayer"][key]; }
    void SetSingleplayer(std::string_view key, Json value) { _preferences.Edit("singleplayer").Set(key, value); }
    int Counter(std::string_view key, int initial = 0);
    void SetCounter(std::string_view key, int value);

    Json _preferences;
};

}  // namespace tavik
