/*
 * Applies game results to a standing. A game counts either towards a running series or towards the
 * rating, and the change is measured afterwards, so it includes caps and landings.
 */
#include "devserver/accounts/Ladder.h"

namespace tavik::devserver {
namespace {

/// How far inside its rung a rating lands when a series ends.
constexpr int kLandingMargin = 30;

}  // namespace

void Standing::Record(int points, bool won) {
    const int before = Rating;
    if (InSeries) {
        RecordSeriesGame(won);
    } else {
        RecordOrdinaryGame(points, won);
    }
    Change = Rating - before;
}

void Standing::AddBonus(int points) {
    Rating += points;
    Change += points;
    if (Rating >= FloorOf(Rung)) Deflation = 0;
}

void Standing::RecordSeriesGame(bool won) {
    // Either side ends the series by reaching the needed count. In a best of three at one win and
    // one loss, a further loss makes 1 + 1 = 2 and decides it.
    const bool decides = std::ranges::count(Series, won) + 1 == SeriesWinsNeeded();
    if (!decides) return Series.push_back(won);

    InSeries = false;
    if (won) {
        Series.clear();
        Rating = FloorOf(++Rung) + kLandingMargin;
    } else {
        // Losing the series on rung 4 lands at 500 - 30 = 470; winning it would give rung 5 and
        // 530.
        Rating = CeilingOf(Rung) - kLandingMargin;
    }
}

void Standing::RecordOrdinaryGame(int points, bool won) {
    // Stopping at 0, the floor of rung 0, means that the lowest rung never counts a deflation and
    // `--Rung` cannot go negative.
    Rating = std::max(Rating + points, 0);
    if (Rating >= FloorOf(Rung)) {
        Deflation = 0;
    } else if (!won && ++Deflation == kDeflationSize) {
        Deflation = 0;
        Rating = CeilingOf(--Rung) - kLandingMargin;
    }
    if (Rung < kTopRung && Rating >= CeilingOf(Rung)) {
        // Points beyond the ceiling are cut off: on rung 4, 495 plus 20 becomes 500.
        Rating = CeilingOf(Rung);
        InSeries = true;
        Series.clear();
    }
}

}  // namespace tavik::devserver
