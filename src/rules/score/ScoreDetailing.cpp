/*
 * Reads a game's reward from JSON and adds up its rating points by source. The totals are worked
 * out from the detail lines at each call, not stored, so they follow any change to those lines.
 */
#include "rules/score/ScoreDetailing.h"

#include "base/Algorithms.h"

namespace tavik {

ScoreDetail::ScoreDetail(const Json& node)
    : Rating(node["rating"].Int()),
      Coins(node["coins"].Int()),
      Chips(node["chips"].Int()),
      Source(node["source"].Text()),
      SourceX(node["sourcex"].Text()),
      Protected(node["protected"].Bool()) {}

ScoreDetailing::ScoreDetailing(const Json& node)
    : JsonRecord(node),
      UserId(node["user_id"].Text()),
      Elo(node["elo"].Int()),
      Coins(node["coins"].Int()),
      Chips(node["chips"].Int()),
      CoinsBet(node["coins_bet"].Int()),
      ChipsBet(node["chips_bet"].Int()),
      Win(node["win"].Bool()),
      Protected(node["protected"].Bool()),
      ScoreDetails(node["details"].List<ScoreDetail>()) {}

// Takes the first matching line only, and gives 0 if there is none. Such a line has the source
// "bonus", so GetBonusPoints() already includes it and the two must not be added together.
int ScoreDetailing::GetAdsBonusPoints() const {
    const auto* bonus =
        FindIf(ScoreDetails, [](auto& line) { return line.Source == "bonus" && line.SourceX == "ads"; });
    return bonus ? bonus->Rating : 0;
}

int ScoreDetailing::PointsFrom(std::string_view source) const {
    // Summed in 64 bits, as two lines of 2,000,000,000 would already overflow an int.
    std::int64_t points = 0;
    for (const ScoreDetail& line : ScoreDetails) points += line.Source == source ? line.Rating : 0;
    return Saturate(points);
}

}  // namespace tavik
