/*
 * Moves a player's chips between the free and the staked amount, and looks up or clears out
 * boosters, gifts and feats.
 */
#include "devserver/accounts/Account.h"

#include "base/Algorithms.h"
#include "devserver/content/Goods.h"

namespace tavik::devserver {

bool Account::Pay(int chips) {
    if (chips > Chips) return false;
    Chips -= chips;
    return true;
}

// A made-up player with 50 chips who bets 200 is first lifted to 200, then ends with 0 free and
// 200 staked.
bool Account::Stake(int bet) {
    // Made-up players are never short of chips.
    if (MadeUp) Chips = std::max(Chips, bet);
    if (!Pay(bet)) return false;
    Staked += bet;
    return true;
}

void Account::Unstake(int bet) {
    Staked -= bet;
    Chips += bet;
}

// The codename must be one in `kBoosters`; a unit that is owned but has slot 0 does not count.
BoosterUnit* Account::Installed(std::string_view codename) {
    const int id = FindGood(kBoosters, codename)->Id;
    return FindIf(Boosters, [&](const BoosterUnit& unit) { return unit.BoosterId == id && unit.Slot > 0; });
}

void Account::DropExpired(DateTime now) {
    std::erase_if(Gifts, [&](const ReceivedGift& gift) { return gift.Expires <= now; });
    std::erase_if(Boosters, [&](const BoosterUnit& unit) {
        const Booster* booster = FindGood(kBoosters, unit.BoosterId);
        if (!booster) return true;
        // A timed unit without an end has not started to run, so it stays however long it lies
        // unused.
        return booster->IsTimed() ? unit.End != kMinDateTime && unit.End <= now : unit.Uses <= 0;
    });
}

int Account::Feat(std::string_view name) const {
    const auto found = Feats.find(name);
    return found == Feats.end() ? 0 : found->second;
}

}  // namespace tavik::devserver
