#include "store/chips/ChipsGain.h"

#include "base/Algorithms.h"
#include "core/Managers.h"
#include "core/catalogue/CurrencyManager.h"
#include "store/chips/CoinsSpawner.h"
#include "store/chips/CurrencyCounter.h"

namespace tavik {

void ChipsGain::Celebrate(int chips, int coins, float delayRange) {
    CoinsSpawner::Fly(FlyCurrencySource, Balance.Icon, coins, delayRange);
    _countedTo = Managers::Currency().GetChips();
    if (Balance.Counter) Balance.Counter->Launch(std::max(Saturate(std::int64_t{*_countedTo} - chips), 0), *_countedTo);
}

void ChipsGain::Start() {
    Managers::Currency().OnChipsChanged.Subscribe(*this, &ChipsGain::OnChipsChanged);
}

// The popup can be closed before the new balance has been read, and nobody else would then show it.
void ChipsGain::OnChipsChanged(int amount, bool visible) {
    const std::optional<int> countedTo = std::exchange(_countedTo, std::nullopt);
    if (countedTo && *countedTo != amount && !visible && Balance.Counter) Balance.Counter->SetValue(amount);
}

}  // namespace tavik
