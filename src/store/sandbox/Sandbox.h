#pragma once

#include <string>

#include "core/ui/kit/Frames.h"
#include "platform/store/AdMediation.h"
#include "platform/store/Billing.h"

// Stand-ins for a payment service and an advertisement service, for the development server only.
namespace tavik {

/// Provides both if the settings name that server, and neither otherwise.
void ConnectSandbox();
bool IsSandboxConnected();

/// Asks the player whether to pretend to pay, and has the development server grant the product.
class SandboxBilling final : public Billing {
public:
    void FetchPrices(Callback<const PriceList&> answered) override;
    void Purchase(const std::string& productId, Callback<Outcome> ended) override;

private:
    void Grant(const std::string& productId, Callback<Outcome> ended);
};

/// Shows a placeholder that rewards whoever sits through its few seconds.
class SandboxAds final : public AdMediation {
public:
    void Start(const std::string& gameId, AdStepCallback started) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
};

/// A dialog that is marked as the sandbox's and lies over every scene, as a device's own sheet would. To close it,
/// destroy the parent of its root.
ui::DialogView OpenSandboxSheet(std::string name, Words title);

}  // namespace tavik
