/*
 * Starts the advertisement service and owns the one rewarded unit. Init waits out the delay, then
 * InitServices looks up the service and starts it. The unit is created once that start has
 * succeeded, so before then, or after a failure, IsReadyRewarded is false and a request to show is
 * dropped.
 */
#include "store/ads/AdsMediationManager.h"

#include "core/Managers.h"
#include "store/ads/AdsChipsRewarded.h"

namespace tavik {
namespace {

constexpr float kStartDelay = 3.5f;

}  // namespace

AdsMediationManager::AdsMediationManager() = default;
// Defined here, where AdsChipsRewarded is a complete type, because the unique_ptr has to delete
// one.
AdsMediationManager::~AdsMediationManager() = default;

void AdsMediationManager::Init(const AdsManagerArgs&) {
    Invoke(&AdsMediationManager::InitServices, kStartDelay);
}

bool AdsMediationManager::IsReadyRewarded() const {
    return _rewardedAds && _rewardedAds->IsReady();
}

void AdsMediationManager::ShowRewardedAd(Callback<bool> onFinished) {
    log::Info("ShowRewardedAd");
    if (IsReadyRewarded()) _rewardedAds->ShowAd(std::move(onFinished));
}

void AdsMediationManager::InitServices() {
    auto* service = App().Find<AdMediation>();
    if (!service) return InitializationFailed("no advertisement service is connected");
    const auto onStarted = [this](const std::optional<std::string>& failure) {
        if (failure) return InitializationFailed(*failure);
        InitializationComplete();
    };
    service->Start(gameId, {*this, onStarted});
}

void AdsMediationManager::InitializationComplete() {
    log::Info("Advertisements have started");
    _rewardedAds = std::make_unique<AdsChipsRewarded>();
    // SetupAd creates the advertisement that LoadAd then loads, so the order matters.
    _rewardedAds->SetupAd(App().Get<AdMediation>());
    _rewardedAds->LoadAd();
}

void AdsMediationManager::InitializationFailed(const std::string& message) {
    log::Info("Advertisements have not started: {}", message);
}

void ShowAdsButton::ShowRewardedAds() {
    Managers::Ads().ShowRewardedAd();
}

}  // namespace tavik
