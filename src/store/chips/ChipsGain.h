#pragma once

#include <optional>

#include "engine/Component.h"

namespace tavik {

class CurrencyCounter;

/// The balance on screen: its number, and the icon that chips fly to. Either may be empty.
struct BalanceView {
    Ref<CurrencyCounter> Counter;
    Ref<Node> Icon;
};

/// Carries the chips that a popup has announced over to the balance.
class ChipsGain : public Component {
public:
    Ref<Node> FlyCurrencySource;
    BalanceView Balance;

    /// Flies `coins` coins, and counts the last `chips` chips up to the stored balance.
    void Celebrate(int chips, int coins, float delayRange);
    /// A new gain is on its way, so the balance is to stay as it is until that is celebrated.
    void Expect() { _countedTo.reset(); }

    void Start() override;

private:
    void OnChipsChanged(int amount, bool visible);

    std::optional<int> _countedTo;
};

}  // namespace tavik
