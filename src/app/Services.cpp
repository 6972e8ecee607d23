#include "app/Services.h"

#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/PurchaseEvents.h"
#include "core/SignInState.h"
#include "core/audio/AudioManager.h"
#include "core/debug/InputManager.h"
#include "core/debug/TDebug.h"
#include "core/device/AnalyticsManager.h"
#include "core/device/ImagePicker.h"
#include "core/device/QualityManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"

namespace tavik {
namespace {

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

void AddServices(Managers& locator) {
    locator.Add<UserPreferenceManager>();
    // PENDING(services): Http, WS
    locator.Add<SignInState>();  // PENDING(signin): Add<AuthManager, SignInState>() instead
    locator.Add<AudioManager>();
    locator.Add<PurchaseEvents>();  // PENDING(store): Add<InAppManager, PurchaseEvents>() instead
    locator.Add<QualityManager>();
    // PENDING(services): Products
    locator.Add<ImagePicker>();
    locator.Add<TDebug>();
    // PENDING(store): Add<AdsMediationManager>()
    locator.Add<InputManager>();
    locator.Add<TScenesManager>();
    locator.Add<AnalyticsManager>();
    // PENDING(signin): Add<SocialApiManager>()
    // PENDING(services): Push, WebSettings
    // PENDING(store): Add<SpecialOffersManager>()
    // PENDING(services): DLC, DeepLink, Currency
    locator.Add<AppTrackingManager>();
    // PENDING(signin): Add<SyncKeychain>()
}

void StartServices() {
    const GameSettings& settings = Managers::Settings();
    UserPreferenceManager& preferences = Managers::Preferences();

    preferences.Init({settings.SettingsVersion, settings.DeletePreferences});
    // PENDING(services): start Http, WS
    // PENDING(signin): Managers::Auth().Init();
    // PENDING(store): Managers::InApp().Init();
    Managers::Audio().Init(AudioArgs(settings, preferences));
    Managers::Quality().Init({preferences.QualityIndex()});
    // PENDING(services): start Products
    Managers::TDebug().Init({settings.DebugLog, settings.WriteConnectionLog});
    // PENDING(store): Managers::Ads().Init({settings.AdsAppIdIOS, settings.AdsAppIdAndroid, settings.AdsTestMode});
    Managers::Analytics().Init();
    // PENDING(signin): Managers::SocialApi().Init();
    // PENDING(services): start WebSettings
    // PENDING(store): Managers::SpecialOffers().Init();
    // PENDING(services): start DLC, DeepLink, Currency
    Managers::AppTracking().Init();
    // PENDING(signin): Managers::SyncKeychain().Subscribe();
}

}  // namespace tavik
