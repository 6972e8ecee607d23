#pragma once

#include <vector>

// The rating ladder: seven leagues of five divisions, and the top league above them. A rung is one division, counted
// from the bottom. Reaching the top of a rung starts a promotion series; losing below its floor starts a deflation
// series, which ends one rung lower unless the player climbs back first.
namespace tavik::devserver {

inline constexpr int kDivisionsPerLeague = 5;
inline constexpr int kTopLeague = 7;
inline constexpr int kTopRung = kTopLeague * kDivisionsPerLeague;
inline constexpr int kRungHeight = 100;
inline constexpr int kDeflationSize = 3;

constexpr int FloorOf(int rung) {
    return rung * kRungHeight;
}
constexpr int CeilingOf(int rung) {
    return FloorOf(rung == kTopRung ? rung + kDivisionsPerLeague : rung + 1);
}

/// Where one player stands on the ladder.
struct Standing {
    int League() const { return Rung / kDivisionsPerLeague; }
    int Division() const { return Rung % kDivisionsPerLeague; }
    bool IsLeagueSeries() const { return Division() == kDivisionsPerLeague - 1; }
    int SeriesSize() const { return IsLeagueSeries() ? 5 : 3; }
    int SeriesWinsNeeded() const { return SeriesSize() / 2 + 1; }

    /// A game that is worth `points`. Within a promotion series only its being won counts.
    void Record(int points, bool won);
    /// Points earned outside a game's result; they never start a series.
    void AddBonus(int points);

    int Rung = 0;
    int Rating = kRungHeight / 2;
    /// What the last game changed.
    int Change = 0;
    bool InSeries = false;
    /// Oldest first. After a lost series it lacks the deciding game, which the client appends.
    std::vector<bool> Series;
    /// Games lost below the floor.
    int Deflation = 0;

private:
    void RecordSeriesGame(bool won);
    void RecordOrdinaryGame(int points, bool won);
};

}  // namespace tavik::devserver
