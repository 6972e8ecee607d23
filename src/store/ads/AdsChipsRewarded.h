#pragma once

#include <memory>
#include <string>

#include "platform/store/AdMediation.h"

namespace tavik {

/// The one advertisement unit. It reloads itself after a showing, but not after a failed load.
class AdsChipsRewarded : public Object {
public:
    std::string adUnitId = "Android_Rewarded";

    void SetupAd(AdMediation& service);
    void LoadAd() { ad->Load(); }
    bool IsReady() const { return ad && ad->IsLoaded(); }
    /// The callback replaces that of the last request.
    void ShowAd(Callback<bool> onFinished);

private:
    void AdLoaded();
    void AdFailedLoad(const std::string& message);
    void AdClicked();
    void AdClosed();
    void AdFailedShow(const std::string& message);
    void UserRewarded(const std::string& type, const std::string& amount);
    void ImpressionEvent(const std::string& unitId, const Json& data);
    /// On a copy, since the callback may ask for the next showing.
    void Report(bool rewarded) const { Callback<bool>{_onFinished}(rewarded); }

    std::unique_ptr<RewardedAd> ad;
    Callback<bool> _onFinished;
};

}  // namespace tavik
