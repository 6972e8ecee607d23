/*
 * Offers chips for watching an advertisement and announces them once granted. UpdateState asks the
 * server for the offer, SetReward shows it, and the timer's timeout leads back to UpdateState.
 * ObtainCurrency shows the advertisement, and after a reward Claim gets the chips from the server,
 * swaps the shop for the announcement and refreshes the offer. When the announcement hides,
 * AdsRewardObtained sends the chips flying and closes it shortly after.
 */
#include "store/ads/RewardAdsItem.h"

#include "core/Managers.h"
#include "core/catalogue/CurrencyManager.h"
#include "core/ui/controls/TimerTranslated.h"
#include "core/ui/popups/PopupController.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "net/HttpWrapper.h"
#include "records/Goods.h"
#include "store/ads/AdsMediationManager.h"
#include "store/chips/ChipsGain.h"

namespace tavik {
namespace {

using namespace std::chrono_literals;

/// Where the device's clock is ahead of the server's, a recharge stays overdue however often it is asked for.
constexpr auto kOverdueRetry = 5s;
constexpr int kLongestRechargeHours = 24 * 365;
constexpr int kRewardCoins = 12;
constexpr float kRewardDelayRange = 1.2f;
constexpr float kCloseDelay = 0.25f;

}  // namespace

void RewardAdsItem::UpdateState() {
    RewardTimer->Stop();
    if (!Managers::Ads().IsReadyRewarded()) return SetAvailable(false);
    const auto onReply = [this](const HttpResponseResult&, const AdsRewardDTO* reward) {
        SetAvailable(reward != nullptr);
        if (reward) SetReward(*reward);
    };
    Managers::Http().GetAdsReward({*this, onReply});
}

void RewardAdsItem::SetReward(const AdsRewardDTO& reward) {
    const bool ready = reward.AdsRewardCounter > 0;
    RewardValue->SetText(std::to_string(reward.AdsRewardValueChips));
    ObtainButton->SetInteractable(ready);
    if (Icon) Icon->SetColor(kWhite.WithAlpha(ready ? 1 : 0.5f));
    ObtainLabel->SetActive(ready);
    RewardTimer->Stop();
    RewardTimer->Hide();

    const std::chrono::hours recharge(std::clamp(reward.AdsRewardRecharge, 0, kLongestRechargeHours));
    // With a last reward at 10:00 and a recharge of 2 hours, 30 minutes are left at 11:30, and at
    // 12:01 the time is minus one minute, which counts as overdue while the counter is 0.
    auto left = reward.AdsRewardLast + recharge - App().Time().UtcNow();
    const bool overdue = !ready && left <= 0s;
    // The first overdue reply keeps its own time; from the second in a row the timer gets 5
    // seconds instead, so the server is not asked without pause.
    if (std::exchange(_wasOverdue, overdue) && overdue) left = kOverdueRetry;
    // A reply can arrive after OnDisable has stopped the timer, and must not start it again.
    // OnEnable asks anew.
    if (ready || !IsActiveAndEnabled()) return;
    RewardTimer->SetTimeLeft(left);
    RewardTimer->Run();
}

void RewardAdsItem::ObtainCurrency() {
    Managers::Ads().ShowRewardedAd({*this, [this](bool rewarded) {
                                        if (rewarded) Claim();
                                    }});
}

void RewardAdsItem::OnEnable() {
    // Done once, so that repeated opening does not subscribe to the timeout again.
    if (std::exchange(first, false)) {
        SetAvailable(false);
        RewardTimer->TimeOut.Subscribe(*this, &RewardAdsItem::UpdateState);
    }
    UpdateState();
}

void RewardAdsItem::OnDisable() {
    RewardTimer->Stop();
}

void RewardAdsItem::SetAvailable(bool available) {
    Container->SetActive(available);
    ContainerDisabled->SetActive(!available);
}

void RewardAdsItem::Claim() {
    const auto onReply = [this](const HttpResponseResult&, const AdsRewardDTO* reward) {
        if (!reward) return;
        Popups().HidePopup(PopupType::Shop);
        Popups().ShowPopup(PopupType::AdsRewardObtained, PopupAdsRewardObtainedArgs{.Amount = reward->ChipsDiff});
        SetReward(*reward);
        Managers::Currency().RewardAdsShowed();
    };
    Managers::Http().ObtainAdsReward({*this, onReply});
}

void AdsRewardObtained::Show(PopupInfo info) {
    const auto* args = info.As<PopupAdsRewardObtainedArgs>();
    _chipsAmount = args ? args->Amount : 0;
    _isShown = true;
    Amount->SetText(std::to_string(_chipsAmount));
    // Forgets the last celebrated balance, so a change that arrives while this popup is open does
    // not make Gain rewrite the counter.
    Gain->Expect();
}

void AdsRewardObtained::Hide() {
    // A second Hide without a Show in between does nothing, so the chips fly once.
    if (!std::exchange(_isShown, false)) return;
    Gain->Celebrate(_chipsAmount, kRewardCoins, kRewardDelayRange);
    Invoke(&AdsRewardObtained::HidePopup, kCloseDelay);
}

void AdsRewardObtained::HidePopup() {
    Popups().HidePopup(PopupType::AdsRewardObtained);
}

}  // namespace tavik
