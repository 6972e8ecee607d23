/*
 * Lists the game's services and starts them. AddServices registers them with the locator, and
 * StartServices then initialises them one by one from the game's settings and the player's
 * preferences. The two small helpers gather the arguments for the HTTP wrapper and for audio.
 */
#include "app/Services.h"

#include "accounts/session/AuthManager.h"
#include "accounts/session/SyncKeychain.h"
#include "accounts/signin/web/SocialApiManager.h"
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/PurchaseEvents.h"
#include "core/WebSettingsManager.h"
#include "core/audio/AudioManager.h"
#include "core/catalogue/CurrencyManager.h"
#include "core/catalogue/ProductListManager.h"
#include "core/debug/InputManager.h"
#include "core/debug/TDebug.h"
#include "core/device/AnalyticsManager.h"
#include "core/device/DeepLinkManager.h"
#include "core/device/ImagePicker.h"
#include "core/device/PushManager.h"
#include "core/device/QualityManager.h"
#include "core/packs/DlcManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "net/HttpWrapper.h"
#include "net/WsWrapper.h"
#include "store/InAppManager.h"
#include "store/ads/AdsMediationManager.h"
#include "store/offers/SpecialOffersManager.h"
#include "store/sandbox/Sandbox.h"

namespace tavik {
namespace {

// The session is passed as two callbacks rather than as a value, so it is looked up at each call
// and a later sign-in is seen. They hold `preferences` by reference, so it must outlive whatever
// keeps them. With no session stored, the reader gives nullopt.
HttpWrapperArgs HttpArgs(const GameSettings& settings, UserPreferenceManager& preferences) {
    return {
        .Host = settings.Host(),
        .ClientVersion = settings.ClientVersion,
        .ReadSession =
            [&preferences] { return preferences.HasSession() ? std::optional(preferences.Session()) : std::nullopt; },
        .WriteSession = [&preferences](const TSession& session) { preferences.SetSession(session); }};
}

// Unlike the session above, these preferences are read once, at the time of the call, so they must
// be initialised by then.
AudioManagerArgs AudioArgs(const GameSettings& settings, UserPreferenceManager& preferences) {
    return {.SoundsEnabled = preferences.SoundsEnabled(),
            .MusicEnabled = preferences.MusicEnabled(),
            .SoundsVolume = preferences.SoundVolume(),
            .MusicVolume = preferences.MusicVolume(),
            .SoundsGroup = settings.SoundsGroup,
            .MusicGroup = settings.MusicGroup,
            .SoundsAudioContainerTemplate = settings.SoundsAudioContainerTemplate,
            .MusicAudioContainerTemplate = settings.MusicAudioContainerTemplate};
}

}  // namespace

// A service has to be added here before StartServices can reach it. ImagePicker, InputManager,
// TScenesManager and PushManager are only added: StartServices makes no call to them.
void AddServices(Managers& locator) {
    locator.Add<UserPreferenceManager>();
    locator.Add<HttpWrapper>();
    locator.Add<WsWrapper>();
    locator.Add<AuthManager, SignInState>();
    locator.Add<AudioManager>();
    locator.Add<InAppManager, PurchaseEvents>();
    locator.Add<QualityManager>();
    locator.Add<ProductListManager>();
    locator.Add<ImagePicker>();
    locator.Add<TDebug>();
    locator.Add<AdsMediationManager>();
    locator.Add<InputManager>();
    locator.Add<TScenesManager>();
    locator.Add<AnalyticsManager>();
    locator.Add<SocialApiManager>();
    locator.Add<PushManager>();
    locator.Add<WebSettingsManager>();
    locator.Add<SpecialOffersManager>();
    locator.Add<DlcManager>();
    locator.Add<DeepLinkManager>();
    locator.Add<CurrencyManager>();
    locator.Add<AppTrackingManager>();
    locator.Add<SyncKeychain>();
}

void StartServices() {
    const GameSettings& settings = Managers::Settings();
    UserPreferenceManager& preferences = Managers::Preferences();

    // Comes first because later steps read preferences: AudioArgs takes the sound and music
    // choices, and Quality takes its index.
    preferences.Init({.SettingsVersion = settings.SettingsVersion, .DeletePreferences = settings.DeletePreferences});
    Managers::Http().Init(HttpArgs(settings, preferences));
    // Uses the same host from the settings as the HTTP wrapper, so a settings file that changes
    // the host moves both.
    Managers::WS().Init({.Host = settings.Host()});
    Managers::Auth().Init();
    ConnectSandbox();
    Managers::InApp().Init();
    // AudioArgs is evaluated here, after preferences.Init, and not at the top of the function.
    Managers::Audio().Init(AudioArgs(settings, preferences));
    Managers::Quality().Init({.QualityIndex = preferences.QualityIndex()});
    Managers::Products().Init();
    Managers::TDebug().Init({.IsLogEnabled = settings.DebugLog, .IsWritelogEnabled = settings.WriteConnectionLog});
    Managers::Ads().Init({.GameIdAppStore = settings.AdsAppIdIOS,
                          .GameIdGooglePlay = settings.AdsAppIdAndroid,
                          .TestMode = settings.AdsTestMode});
    Managers::Analytics().Init();
    Managers::SocialApi().Init();
    Managers::WebSettings().Init();
    Managers::SpecialOffers().Init();
    // There is no Init call for this one; its start is the request for the list. Currency and
    // SyncKeychain below likewise start with Subscribe alone.
    Managers::DLC().GetList();
    Managers::DeepLink().Init();
    Managers::Currency().Subscribe();
    Managers::AppTracking().Init();
    Managers::SyncKeychain().Subscribe();
}

}  // namespace tavik
