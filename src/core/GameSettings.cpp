/*
 * Turns the packaged JSON into a typed settings object. `Load` parses the resource, lays the
 * overlay's members over it and hands the result to the constructor, which reads the fields by
 * name. The backend choice and the hosts are read before the web addresses, because an address
 * that begins with "/" is completed with the chosen host. `CheckOverlay` tests an overlay's text
 * against the packaged types without building any settings.
 */
#include "core/GameSettings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <span>

#include "base/Algorithms.h"
#include "base/EnumNames.h"
#include "base/JsonCheck.h"
#include "base/Text.h"
#include "platform/Resources.h"

namespace tavik {
namespace {

constexpr std::string_view kLocalHost = "http://127.0.0.1:4000";

// The names stand in the order of the enumerators, which count from 0, so 3 in the file selects
// the same backend as "stagingWeb". A new member must take the same place in both.
constexpr std::string_view kBackendNames[] = {"dev", "staging", "prod", "stagingWeb", "prodWeb"};
constexpr std::string_view kSocialNames[] = {"OFF", "VK", "OK", "FB"};
constexpr std::string_view kLimitNames[] = {"none", "size", "time"};
constexpr std::string_view kBotNames[] = {"easy", "master", "professional"};

/// A member may be given by its name or its number.
template <class Enum, std::size_t Count>
Enum ReadEnum(const Json& value, const std::string_view (&names)[Count]) {
    // The number counts only when the text matches no name: "prod" and 2 both give
    // `BackendEnv::prod`.
    return MemberNamed<Enum>(names, value.Text()).value_or(static_cast<Enum>(value.Int()));
}

/// The members that are chosen from a list of names.
struct Choice {
    std::string_view Member;
    // A span lets lists of different lengths share one table: five backends, four social
    // platforms.
    std::span<const std::string_view> Names;
} const kChoices[] = {{"BackendEnviroment", kBackendNames}, {"SocialPlatform", kSocialNames}};

std::string WithoutTrailingSlash(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    return address;
}

std::string ReadHost(const Json& value) {
    const std::string host = WithoutTrailingSlash(value.Text(kLocalHost));
    return Contains(host, "://") ? host : "http://" + host;
}

std::optional<std::array<int, 3>> ParseVersion(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '.');
    std::array<int, 3> version;
    if (parts.size() != version.size()) return std::nullopt;
    for (std::size_t i = 0; i < version.size(); ++i) {
        const std::optional<int> number = ParseNumber<int>(parts[i]);
        if (!number) return std::nullopt;
        version[i] = *number;
    }
    return version;
}

}  // namespace

// `Sprite` falls back to `PreviewPath`. Members are initialised in the order of their declaration,
// so `PreviewPath` must stay declared before `Sprite`, or an unconstructed string would be read.
VirtualProduct::VirtualProduct(const Json& node)
    : Codename(node["Codename"].Text()),
      ProductId(node["ProductId"].Text()),
      ScreenNameRus(node["ScreenNameRus"].Text()),
      DescriptionRus(node["DescriptionRus"].Text()),
      Free(node["Free"].Bool()),
      TemplatePath(node["TemplatePath"].Text()),
      PreviewPath(node["PreviewPath"].Text()),
      Sprite(node["Sprite"].Text(PreviewPath)),
      LimitType(ReadEnum<tavik::LimitType>(node["LimitType"], kLimitNames)),
      IsAvailable(node["IsAvailable"].Bool(true)) {}

// The league is read only as a number, whereas the bot type may also be a name.
BotProfile::BotProfile(const Json& node)
    : Codename(node["Codename"].Text()),
      BotType(ReadEnum<tavik::BotType>(node["BotType"], kBotNames)),
      Nickname(node["Nickname"].Text()),
      Avatar(node["Avatar"].Text()),
      League(static_cast<TLeague>(node["League"].Int())),
      Division(node["Division"].Int()) {}

std::optional<GameSettings> GameSettings::Load(const Json& overlay) {
    Json settings = Json::Parse(Resources::Read(kResource).value_or(""));
    // An unreadable resource was turned into empty text above, so it ends here together with text
    // whose top level is no object.
    if (!settings.IsObject()) return std::nullopt;
    // Replacement is by whole member: a `Tables` list in the overlay takes the place of the
    // packaged list and is not merged with it. It happens before construction, so an overlaid
    // backend also decides the completed addresses.
    for (const auto& [name, value] : overlay.Members()) settings.Set(name, value);
    return GameSettings(settings);
}

std::string GameSettings::CheckOverlay(std::string_view text) {
    const auto packaged = JsonMemberTypes(Resources::Read(kResource).value_or(""));
    const Json values = Json::Parse(text);
    for (const auto& [name, type] : JsonMemberTypes(text)) {
        // Choices are tested apart from the type comparison below, since a name is valid even
        // where the packaged file holds a number, and the reverse. "test" as the backend is
        // reported with the five names and the quoted value; a value that is neither text nor
        // integer is reported by its type.
        if (const Choice* choice = FindBy(kChoices, &Choice::Member, name)) {
            const std::string value = values[name].Text();
            if (type == JsonType::Integer || (type == JsonType::String && Includes(choice->Names, value))) continue;
            return fmt::format("{} must be one of {} or its number, not {}", name, fmt::join(choice->Names, ", "),
                               type == JsonType::String ? fmt::format("\"{}\"", value) : std::string(NameOf(type)));
        }
        // A name that the packaged file lacks is let through. The first mismatch ends the check,
        // so one call reports one member.
        const auto* known = FindBy(packaged, &std::pair<std::string, JsonType>::first, name);
        if (known && known->second != type) {
            return fmt::format("{} must be {}, not {}", name, NameOf(known->second), NameOf(type));
        }
    }
    return {};
}

GameSettings::GameSettings(const Json& node) {
    ClientVersion = node["ClientVersion"].Text("3.0.0");
    VisibleClientVersion = node["VisibleClientVersion"].Text("3.0.0.50");
    SettingsVersion = node["SettingsVersion"].Int(1);
    DeletePreferences = node["DeletePreferences"].Bool();
    DebugMode = node["DebugMode"].Bool();
    DebugLog = node["DebugLog"].Bool();
    WriteConnectionLog = node["WriteConnectionLog"].Bool();
    ConsumeAllProducts = node["ConsumeAllProducts"].Bool();
    TutorialActions = node["TutorialActions"].Text();

    // `Host` reads this choice and the five hosts, so all six must be set before `address` is
    // first called below.
    BackendEnviroment = ReadEnum<BackendEnv>(node["BackendEnviroment"], kBackendNames);
    SocialPlatform = ReadEnum<tavik::SocialPlatform>(node["SocialPlatform"], kSocialNames);
    ProdWebHost = ReadHost(node["ProdWebHost"]);
    StagingWebHost = ReadHost(node["StagingWebHost"]);
    ProdHost = ReadHost(node["ProdHost"]);
    StagingHost = ReadHost(node["StagingHost"]);
    DevHost = ReadHost(node["DevHost"]);

    // With the dev backend, "/terms" becomes `DevHost` followed by "/terms". Other text stays as
    // it is, and so does empty text, which `WebSettingsManager::Init` takes to mean that there is
    // no address.
    const auto address = [&](std::string_view name) {
        const std::string text = node[name].Text();
        return text.starts_with('/') ? Host() + text : text;
    };
    WebSettingsUrlDebug = address("WebSettingsUrlDebug");
    WebSettingsUrlAndroid = address("WebSettingsUrlAndroid");
    WebSettingsUrlIOS = address("WebSettingsUrlIOS");
    RemoteConfigUrl = address("RemoteConfigUrl");
    LicenseTermsUrl = address("LicenseTermsUrl");
    InviteLinkBase = WithoutTrailingSlash(address("InviteLinkBase"));
    StoreUrl = address("StoreUrl");

    ApplicationId = node["ApplicationId"].Text();
    SupportEmail = node["SupportEmail"].Text();
    GuestSecret = node["GuestSecret"].Text();
    VkAppId = node["VkAppId"].Text();
    OkAppId = node["OkAppId"].Text();
    OkAppKey = node["OkAppKey"].Text();
    FacebookAppId = node["FacebookAppId"].Text();

    AdsAppIdAndroid = node["AdsAppIdAndroid"].Text();
    AdsAppIdIOS = node["AdsAppIdIOS"].Text();
    AdsTestMode = node["AdsTestMode"].Bool();
    GoogleAdsAppIdAndroid = node["GoogleAdsAppIdAndroid"].Text();
    GoogleAdsAppIdIOS = node["GoogleAdsAppIdIOS"].Text();
    GoogleAdsBannerIdAndroid = node["GoogleAdsBannerIdAndroid"].Text();
    GoogleAdsBannerIdIOS = node["GoogleAdsBannerIdIOS"].Text();
    GoogleAdsInterstitialBannerIdAndroid = node["GoogleAdsInterstitialBannerIdAndroid"].Text();
    GoogleAdsInterstitialBannerIdIOS = node["GoogleAdsInterstitialBannerIdIOS"].Text();

    MusicGroup = node["MusicGroup"].Text();
    SoundsGroup = node["SoundsGroup"].Text();
    SoundsAudioContainerTemplate = node["SoundsAudioContainerTemplate"].Text();
    MusicAudioContainerTemplate = node["MusicAudioContainerTemplate"].Text();

    Tables = node["Tables"].List<VirtualProduct>();
    Decks = node["Decks"].List<VirtualProduct>();
    EasyBots = node["EasyBots"].List<BotProfile>();
    MasterBots = node["MasterBots"].List<BotProfile>();
    ProfessionalBots = node["ProfessionalBots"].List<BotProfile>();
}

// The default covers `dev` and also a number outside the enum, which `ReadEnum` casts unchecked.
// The reference is to a field and lives no longer than the settings.
const std::string& GameSettings::Host() const {
    switch (BackendEnviroment) {
        case BackendEnv::staging: return StagingHost;
        case BackendEnv::prod: return ProdHost;
        case BackendEnv::stagingWeb: return StagingWebHost;
        case BackendEnv::prodWeb: return ProdWebHost;
        default: return DevHost;
    }
}

std::string GameSettings::StorePage() const {
    return StoreUrl + "?id=" + PercentEncode(ApplicationId);
}

// The result points into `Tables`, so it is valid only while these settings live and the list is
// unchanged; null when no codename matches.
const VirtualProduct* GameSettings::GetTable(std::string_view codename) const {
    return FindBy(Tables, &VirtualProduct::Codename, codename);
}

const VirtualProduct* GameSettings::GetDeck(std::string_view codename) const {
    return FindBy(Decks, &VirtualProduct::Codename, codename);
}

// Arrays compare number by number from the left, so "3.10.0" against "3.9.2" gives 1, where
// comparing text would put it earlier. A result of 0 can therefore mean equal or unreadable.
int GameSettings::CompareVersions(std::string_view first, std::string_view second) {
    const auto a = ParseVersion(first), b = ParseVersion(second);
    return a && b ? (*a > *b) - (*a < *b) : 0;
}

}  // namespace tavik
