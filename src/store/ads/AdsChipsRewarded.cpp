/*
 * Wraps one rewarded advertisement unit and turns its events into a yes or no for whoever asked
 * for the showing. SetupAd creates the unit and has to come before LoadAd, which needs it to
 * exist. ShowAd stores the callback, and a close, a failed showing and a granted reward each end
 * in Report, which calls it.
 */
#include "store/ads/AdsChipsRewarded.h"

#include "base/Log.h"

namespace tavik {

void AdsChipsRewarded::SetupAd(AdMediation& service) {
    ad = service.CreateRewardedAd(adUnitId);
    ad->Closed.Subscribe(*this, &AdsChipsRewarded::AdClosed);
    ad->Clicked.Subscribe(*this, &AdsChipsRewarded::AdClicked);
    ad->Loaded.Subscribe(*this, &AdsChipsRewarded::AdLoaded);
    ad->FailedLoad.Subscribe(*this, &AdsChipsRewarded::AdFailedLoad);
    ad->UserRewarded.Subscribe(*this, &AdsChipsRewarded::UserRewarded);
    // Impressions are announced by the service and not by the unit, so the handler logs the unit
    // id that comes with them.
    service.Impression.Subscribe(*this, &AdsChipsRewarded::ImpressionEvent);
}

void AdsChipsRewarded::ShowAd(Callback<bool> onFinished) {
    _onFinished = std::move(onFinished);
    if (!IsReady()) return;
    const auto onShown = [this](const std::optional<std::string>& failure) {
        if (failure) return AdFailedShow(*failure);
        log::Info("Ad shown!");
    };
    ad->Show({.AutoReload = true, .UserId = "UserId", .CustomData = R"({"reward":"Gems","amount":20})"},
             {*this, onShown});
}

void AdsChipsRewarded::AdLoaded() {
    log::Info("Ad loaded");
}

void AdsChipsRewarded::AdFailedLoad(const std::string& message) {
    log::Info("Failed to load ad");
    log::Info("{}", message);
}

void AdsChipsRewarded::AdClicked() {
    log::Info("Ad has been clicked");
}

void AdsChipsRewarded::AdClosed() {
    log::Info("Ad has closed");
    // Report does not clear the callback, so a showing that is both rewarded and closed calls it
    // twice, once with true and once with false.
    Report(false);
}

void AdsChipsRewarded::AdFailedShow(const std::string& message) {
    log::Info("{}", message);
    Report(false);
}

void AdsChipsRewarded::UserRewarded(const std::string& type, const std::string& amount) {
    log::Info("Received reward: type:{}; amount:{}", type, amount);
    Report(true);
}

void AdsChipsRewarded::ImpressionEvent(const std::string& unitId, const Json& data) {
    log::Info("Impression event from ad unit id {} {}", unitId, data.IsMissing() ? "null" : data.ToIndented());
}

}  // namespace tavik
