#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ManagerArgs.h"

namespace tavik {

class AdsChipsRewarded;

struct AdsManagerArgs : ManagerArgs {
    std::string GameIdAppStore;
    std::string GameIdGooglePlay;
    bool TestMode = false;
};

/// Keeps one rewarded advertisement loaded, and shows it on request.
class AdsMediationManager : public Component {
public:
    std::string gameId = "4817305";

    AdsMediationManager();
    ~AdsMediationManager() override;

    /// Starts the service a few seconds later, when the game's own start is over.
    void Init(const AdsManagerArgs& args);
    bool IsReadyRewarded() const;
    /// Calls back with true when the reward is granted, and with false when the advertisement closes or fails. While
    /// none is ready it does nothing, and never calls back.
    void ShowRewardedAd(Callback<bool> onFinished = {});

private:
    void InitServices();
    void InitializationComplete();
    void InitializationFailed(const std::string& message);

    std::unique_ptr<AdsChipsRewarded> _rewardedAds;
};

/// A test button, which hides itself.
class ShowAdsButton : public Component {
public:
    void ShowRewardedAds();

    void Start() override { SetActive(false); }
};

}  // namespace tavik
