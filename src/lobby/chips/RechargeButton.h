#pragma once

#include "engine/Component.h"

namespace tavik {

class Animator;
class CurrencyCounter;
class Label;
class TimerTranslated;
struct CurrencyDTO;

/// Offers the chips that the server refills for free, and counts down to the next ones.
class RechargeButton : public Component {
public:
    /// The button itself; this component sits above it.
    Ref<Node> Container;
    Ref<Label> RefillLabel;
    Ref<tavik::CurrencyCounter> CurrencyCounter;
    Ref<TimerTranslated> Timer;
    /// Its "show_title" chooses between the title and the countdown.
    Ref<tavik::Animator> Animator;
    /// Where chips start, where they land, and the layer they fly in.
    Ref<Node> CurrencySource, CurrencyDestination, AnimationsRoot;
    int TestCount = 16;

    void UpdateChips();
    void TryShowChips(const CurrencyDTO& chips);
    void RechargeChips();
    void SpawnCurrency(int count) const;
    void SpawnCurrency() const { SpawnCurrency(TestCount); }
    /// A plainer flight, one chip after another.
    void PlayAnimations(int count);

    /// How many chips are seen flying for a gain.
    static int CoinsFor(int gain);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { _wasHidden = true; }

private:
    void OnRecharged(const CurrencyDTO& chips);
    void CountDown(float seconds);

    bool _isBusy = false;
    bool _wasHidden = false;
};

/// A label that shows the player's chips.
class ChipsBalance : public Component {
public:
    Ref<Label> ValueText;

    /// A change that is not to be visible is left to a count-up.
    void ChipsChanged(int value, bool updateVisible) const;

    void OnEnable() override;
    void OnDisable() override;
};

/// Adds the button to the row of the balance, and keeps the row's label current. Chips fly over `canvas`.
RechargeButton& BuildRechargeButton(Node& row, Label& balance, Node& chipIcon, Node& canvas);

}  // namespace tavik
