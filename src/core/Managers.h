#pragma once

#include <functional>
#include <memory>

#include "base/Json.h"
#include "core/Singleton.h"

namespace tavik {

class AdsMediationManager;
class AnalyticsManager;
class AppTrackingManager;
class AudioManager;
class AuthManager;
class CurrencyManager;
class DeepLinkManager;
class DlcManager;
class HttpWrapper;
class ImagePicker;
class InAppManager;
class ProductListManager;
class PurchaseEvents;
class PushManager;
class QualityManager;
class SignInState;
class SocialApiManager;
class SpecialOffersManager;
class SyncKeychain;
class TDebug;
class TScenesManager;
class UserPreferenceManager;
class WebSettingsManager;
class WsWrapper;
struct GameSettings;

/// The service locator: `Managers::Http().GetChips(...)`. The services are components of its node, and all of them
/// start in its first frame or when one is first asked for.
class Managers : public Singleton<Managers> {
public:
    static constexpr std::string_view kTypeName = "Managers";

    /// What whoever puts the application together tells the locator, in `App().State<Managers::Setup>()`.
    struct Setup {
        /// Members that replace those of the packaged settings.
        Json SettingsOverlay;
        std::function<void(Managers&)> AddServices;
        std::function<void()> StartServices;
    };

    /// Starts no service.
    static const GameSettings& Settings();

    static UserPreferenceManager& Preferences() { return Get<UserPreferenceManager>(); }
    static HttpWrapper& Http() { return Get<HttpWrapper>(); }
    static WsWrapper& WS() { return Get<WsWrapper>(); }
    static AuthManager& Auth() { return Get<AuthManager>(); }
    static AudioManager& Audio() { return Get<AudioManager>(); }
    static InAppManager& InApp() { return Get<InAppManager>(); }
    static QualityManager& Quality() { return Get<QualityManager>(); }
    static ProductListManager& Products() { return Get<ProductListManager>(); }
    static tavik::ImagePicker& ImagePicker() { return Get<tavik::ImagePicker>(); }
    static tavik::TDebug& TDebug() { return Get<tavik::TDebug>(); }
    static AdsMediationManager& Ads() { return Get<AdsMediationManager>(); }
    static TScenesManager& Scenes() { return Get<TScenesManager>(); }
    static AnalyticsManager& Analytics() { return Get<AnalyticsManager>(); }
    static SocialApiManager& SocialApi() { return Get<SocialApiManager>(); }
    static PushManager& Push() { return Get<PushManager>(); }
    static WebSettingsManager& WebSettings() { return Get<WebSettingsManager>(); }
    static SpecialOffersManager& SpecialOffers() { return Get<SpecialOffersManager>(); }
    static DlcManager& DLC() { return Get<DlcManager>(); }
    static DeepLinkManager& DeepLink() { return Get<DeepLinkManager>(); }
    static CurrencyManager& Currency() { return Get<CurrencyManager>(); }
    static AppTrackingManager& AppTracking() { return Get<AppTrackingManager>(); }
    static tavik::SyncKeychain& SyncKeychain() { return Get<tavik::SyncKeychain>(); }

    /// `Auth` and `InApp` as the folders below theirs see them.
    static SignInState& SignIn() { return Get<SignInState>(); }
    static PurchaseEvents& Purchases() { return Get<PurchaseEvents>(); }

    /// Null for a service that is gone or was never added.
    template <class Service>
    static Service* Find() {
        return Started<Service>().Get();
    }

    /// Adds a service, or takes the one already on the node. It is also found under each of its `Interfaces`.
    template <class Service, class... Interfaces>
    Service& Add() {
        Service& service = Owner().GetOrAdd<Service>();
        Slot<Service>() = service;
        ((Slot<Interfaces>() = service), ...);
        return service;
    }

    /// Does its work once for each application.
    void Init();
    void InitSettings();

    void Start() override { Init(); }

private:
    template <class Service>
    static Ref<Service>& Slot() {
        return App().State<Ref<Service>>();
    }
    template <class Service>
    static const Ref<Service>& Started() {
        if (Managers* locator = Slot<Service>() ? nullptr : Instance()) locator->Init();
        return Slot<Service>();
    }
    template <class Service>
    static Service& Get() {
        return *Started<Service>();
    }

    bool _initiated = false;
    std::shared_ptr<const GameSettings> _settings;
};

}  // namespace tavik
