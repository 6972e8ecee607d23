#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/DTO.h"

namespace tavik {

/// One line of a reward: what it adds and where it comes from.
struct ScoreDetail {
    int Rating, Coins, Chips;
    /// "booster" or "bonus", among others.
    std::string Source;
    /// Which booster or bonus.
    std::string SourceX;
    bool Protected;

    explicit ScoreDetail(const Json& node);
};

/// What one seat gained or lost in an online game.
struct ScoreDetailing : JsonRecord {
    std::string UserId;
    int Elo, Coins, Chips, CoinsBet, ChipsBet;
    bool Win, Protected;
    std::vector<ScoreDetail> ScoreDetails;

    explicit ScoreDetailing(const Json& node);

    int GetGamePoints() const { return Elo; }
    int GetBoosterPoints() const { return PointsFrom("booster"); }
    int GetBonusPoints() const { return PointsFrom("bonus"); }
    int GetAdsBonusPoints() const;

private:
    int PointsFrom(std::string_view source) const;
};

}  // namespace tavik
