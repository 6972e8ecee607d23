#pragma once

#include <algorithm>

#include "core/ui/pools/PoolManager.h"
#include "engine/Node.h"

namespace tavik {

/// How many cards are out of the table's pool.
inline int CardsInUse() {
    const auto& cards = PoolManager::GetPoolParts().at(0).ferula->GetAllObjects();
    return static_cast<int>(std::ranges::count_if(cards, [](const auto& card) { return card->Owner().IsActive(); }));
}

}  // namespace tavik
