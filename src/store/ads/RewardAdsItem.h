#pragma once

#include "core/ui/popups/PopupArgs.h"
#include "engine/Component.h"

namespace tavik {

class Button;
class ChipsGain;
class Graphic;
class Label;
class TimerTranslated;
struct AdsRewardDTO;

/// The store's offer of chips for an advertisement, with the time until the next one when they are used up.
class RewardAdsItem : public Component {
public:
    /// Its two faces.
    Ref<Node> Container, ContainerDisabled;
    Ref<Button> ObtainButton;
    /// May be empty.
    Ref<Graphic> Icon;
    Ref<Label> RewardValue;
    Ref<Node> ObtainLabel;
    Ref<TimerTranslated> RewardTimer;

    void UpdateState();
    void SetReward(const AdsRewardDTO& reward);
    void ObtainCurrency();

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAvailable(bool available);
    void Claim();

    bool first = true;
    bool _wasOverdue = false;
};

struct PopupAdsRewardObtainedArgs : PopupArgs {
    int Amount = 0;
};

/// Announces the chips of a watched advertisement, and flies them to the balance when it is closed.
class AdsRewardObtained : public Component {
public:
    Ref<Label> Amount;
    Ref<ChipsGain> Gain;

    void Show(PopupInfo info);
    void Hide();

private:
    void HidePopup();

    int _chipsAmount = 0;
    bool _isShown = false;
};

}  // namespace tavik
