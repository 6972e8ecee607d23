/*
 * Works out where the cards of a hand lie, as centre offsets from the middle of the row, without
 * touching any card. `FlatRow` uses one pitch throughout. `GroupedRow` numbers the runs of equal
 * suits and lets `FitGroups` choose one pitch inside a run and another between runs.
 */
#include "table/seat/HandRow.h"

namespace tavik {
namespace {

// From one card's centre to the next, in card widths.
constexpr float kApartPitch = 1.05f;
constexpr float kWidestInnerPitch = 0.47f;
constexpr float kNarrowestInnerPitch = 0.25f;

// Both pitches run from centre to centre: `inner` within a group, `group` from its last card to
// the next group's first.
struct Pitches {
    float inner, group;
    /// Free room to the left of the first card.
    float margin = 0;
};

Pitches FitGroups(float groups, float innerSteps, float cardWidth, float rowWidth) {
    const float apart = kApartPitch * cardWidth;
    const float widest = kWidestInnerPitch * cardWidth;
    const float narrowest = kNarrowestInnerPitch * cardWidth;
    const float spare = rowWidth - cardWidth * groups;

    // Without inner steps there is nothing to divide the room by, so groups of single cards are
    // settled here.
    if (innerSteps == 0) {
        const bool roomy = groups == 1 || (rowWidth - cardWidth) / (groups - 1) > widest;
        return {0, apart, roomy ? spare / 2 : 0};
    }
    // For cards 100 wide in 2 groups with 3 inner steps, a row of 400 leaves 195, or 65 a step:
    // that is capped at 47 with a margin of 27. A row of 300 gives about 31.7, used as it is.
    const float room = spare - (apart - cardWidth) * (groups - 1);
    const float inner = room / innerSteps;
    if (inner > widest) return {widest, apart, (room - widest * innerSteps) / 2};
    if (inner >= narrowest) return {inner, apart};
    // In a row of 250 the steps stay at 25 and the groups close up to 75 instead, which fills the
    // row exactly: 100 + 75 + 75.
    return {narrowest, groups > 1 ? cardWidth - (narrowest * innerSteps - spare) / (groups - 1) : apart};
}

}  // namespace

std::vector<RowPlace> FlatRow(int count, float cardWidth, float rowWidth) {
    const float cards = static_cast<float>(count);
    const float apart = kApartPitch * cardWidth;
    const bool compact = rowWidth > apart * cards || count == 1;
    // Five cards of 100 in a row of 400 get a pitch of 75 and run from -150 to 150. A single card
    // counts as compact, which avoids dividing by zero.
    const float pitch = compact ? apart : (rowWidth - cardWidth) / (cards - 1);
    const float first = (cardWidth - (compact ? apart * cards : rowWidth)) / 2;

    std::vector<RowPlace> row;
    for (int i = 0; i < count; ++i) row.push_back({first + pitch * static_cast<float>(i), !compact && i > 0});
    return row;
}

std::vector<RowPlace> GroupedRow(std::span<const CardSuit> suits, float cardWidth, float rowWidth) {
    if (suits.empty()) return {};
    std::vector<RowPlace> row(suits.size(), {.Group = 1});
    // A suit that comes back after another one starts a new group, so equal suits should already
    // be adjacent.
    for (std::size_t i = 1; i < row.size(); ++i) row[i].Group = row[i - 1].Group + (suits[i] != suits[i - 1]);

    const float groups = static_cast<float>(row.back().Group);
    const Pitches pitches = FitGroups(groups, static_cast<float>(row.size()) - groups, cardWidth, rowWidth);
    row[0].Offset = (cardWidth - rowWidth) / 2 + pitches.margin;
    for (std::size_t i = 1; i < row.size(); ++i) {
        const bool sameGroup = row[i].Group == row[i - 1].Group;
        row[i].Offset = row[i - 1].Offset + (sameGroup ? pitches.inner : pitches.group);
        row[i].Overlaps = sameGroup || pitches.group < cardWidth;
    }
    return row;
}

}  // namespace tavik
