/*
 * Adds up the bids and the surplus tricks over Orders, so a seat that has not bid counts in
 * neither.
 */
#include "rules/bots/BotArgs.h"

#include "rules/GameHelper.h"

namespace tavik {

CardList BotArgs::Hand(int position) const {
    return GameHelper::ExtractCardValuesWithStatus(Hands, position);
}

int BotArgs::OrderedTotal() const {
    int total = 0;
    for (const auto& [seat, bid] : Orders) total += bid;
    return total;
}

int BotArgs::OverTaken() const {
    int total = 0;
    // A shortfall counts as 0: bids of 2 and 1 against 3 and 0 tricks give 1, not 0.
    for (const auto& [seat, bid] : Orders) total += std::max(0, Taken(seat) - bid);
    return total;
}

}  // namespace tavik
