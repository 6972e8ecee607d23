#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace tavik {

enum class BotType;
enum class TLeague;

enum class BackendEnv { dev, staging, prod, stagingWeb, prodWeb };
enum class SocialPlatform { OFF, VK, OK, FB };
enum class LimitType { none, size, time };

/// A table or a deck that ships with the game.
struct VirtualProduct {
    std::string Codename;
    std::string ProductId;
    std::string ScreenNameRus;
    std::string DescriptionRus;
    bool Free;
    /// The art name of a table's picture, or of the folder of a deck's cards.
    std::string TemplatePath;
    std::string PreviewPath;
    /// The art name of the preview.
    std::string Sprite;
    tavik::LimitType LimitType;
    bool IsAvailable;

    explicit VirtualProduct(const Json& node);
};

/// A computer player of local games.
struct BotProfile {
    std::string Codename;
    tavik::BotType BotType;
    /// A term.
    std::string Nickname;
    /// An art name.
    std::string Avatar;
    TLeague League;
    int Division;

    explicit BotProfile(const Json& node);
};

/// The configuration that is packaged with the game. Each field is the member of the same name in the settings file.
struct GameSettings {
    static constexpr std::string_view kResource = "Tavik Legacy/Settings.json";

    /// The packaged settings with the members of `overlay` in place of their own; nothing when they cannot be read.
    static std::optional<GameSettings> Load(const Json& overlay = {});
    explicit GameSettings(const Json& node);
    /// What is wrong with the JSON text of an overlay, in one line that names the member; empty when nothing is. Each
    /// member must have the type of the packaged one, and a choice must be one of its names or a number.
    static std::string CheckOverlay(std::string_view text);

    std::string ClientVersion;
    std::string VisibleClientVersion;
    /// Preferences that were stored under a lower version are wiped.
    int SettingsVersion;
    /// Wipes the preferences at every start.
    bool DeletePreferences;
    bool DebugMode;
    bool DebugLog;
    bool WriteConnectionLog;
    bool ConsumeAllProducts;
    /// The resource that holds the tutorial's script.
    std::string TutorialActions;

    BackendEnv BackendEnviroment;
    tavik::SocialPlatform SocialPlatform;
    std::string ProdWebHost, StagingWebHost, ProdHost, StagingHost, DevHost;
    std::string WebSettingsUrlDebug, WebSettingsUrlAndroid, WebSettingsUrlIOS;

    // Whole addresses: one that starts with "/" in the file has the server's host put before it.
    std::string RemoteConfigUrl;
    std::string LicenseTermsUrl;
    /// Without a trailing "/".
    std::string InviteLinkBase;
    /// The store's page of an application, without its query.
    std::string StoreUrl;

    std::string ApplicationId;
    std::string SupportEmail;
    /// Signs the requests of guest accounts. Never sent and never logged.
    std::string GuestSecret;
    std::string VkAppId, OkAppId, OkAppKey, FacebookAppId;

    std::string AdsAppIdAndroid, AdsAppIdIOS;
    bool AdsTestMode;
    std::string GoogleAdsAppIdAndroid, GoogleAdsAppIdIOS;
    std::string GoogleAdsBannerIdAndroid, GoogleAdsBannerIdIOS;
    std::string GoogleAdsInterstitialBannerIdAndroid, GoogleAdsInterstitialBannerIdIOS;

    std::string MusicGroup, SoundsGroup;
    std::string SoundsAudioContainerTemplate, MusicAudioContainerTemplate;

    std::vector<VirtualProduct> Tables, Decks;
    std::vector<BotProfile> EasyBots, MasterBots, ProfessionalBots;

    /// The scheme and host of the chosen game server, without a trailing "/".
    const std::string& Host() const;
    /// This game's page in the store.
    std::string StorePage() const;
    const VirtualProduct* GetTable(std::string_view codename) const;
    const VirtualProduct* GetDeck(std::string_view codename) const;

    const std::string& WebSettingsUrl() const { return DebugMode ? WebSettingsUrlDebug : WebSettingsUrlAndroid; }
    const std::string& GoogleAdsAppId() const { return GoogleAdsAppIdAndroid; }
    const std::string& GoogleAdsBannerId() const { return GoogleAdsBannerIdAndroid; }
    const std::string& GoogleAdsInterstitialBannerId() const { return GoogleAdsInterstitialBannerIdAndroid; }

    /// 1 when the first is the later version and -1 when it is the earlier; 0 also unless both are three integers.
    static int CompareVersions(std::string_view first, std::string_view second);
};

}  // namespace tavik
