#pragma once

#include <span>
#include <vector>

#include "rules/CardValue.h"

namespace tavik {

/// Where one card lies in the row of a hand.
struct RowPlace {
    /// Of the card's centre from the middle of the row.
    float Offset = 0;
    /// The card lies on, or close against, the one before it, and so casts a shadow.
    bool Overlaps = false;
    /// From 1, in a grouped row.
    int Group = 0;
};

/// Side by side and centred where there is room, otherwise spread evenly over the row.
std::vector<RowPlace> FlatRow(int count, float cardWidth, float rowWidth);

/// Each run of one suit fanned closely, with the runs set apart as far as there is room.
std::vector<RowPlace> GroupedRow(std::span<const CardSuit> suits, float cardWidth, float rowWidth);

}  // namespace tavik
