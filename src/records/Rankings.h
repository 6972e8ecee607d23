#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "records/UserRating.h"

// The top lists and the hall of fame.
namespace tavik {

/// The entries of a ranking, with `DivisionRank` counted up from `firstRank`.
std::vector<UserRating> RankedProfiles(const Json& entries, std::int64_t firstRank);

/// A ranking that runs for a day or a month.
struct TemporaryTopDTO {
    DateTime StartedAt;
    DateTime FinishedAt;
    int Score;
    int Rank;
    bool Completed;
    std::vector<std::string> RewardIds;
    std::vector<UserRating> UserList;
    std::vector<int> ScoreList;

    explicit TemporaryTopDTO(const Json& node);
};

struct TopsDTO : JsonRecord {
    std::vector<UserRating> RatingTopItems;
    std::vector<TemporaryTopDTO> TemporaryTops;

    explicit TopsDTO(const Json& reply);

    const TemporaryTopDTO* GetDailyTop() const;
    const TemporaryTopDTO* GetMounthlyTop() const;
};

struct DivisionDetails {
    int Min, Max, Index;

    explicit DivisionDetails(const Json& node);
};

struct LeagueDetails {
    int Min, Max, Fixed;
    std::vector<DivisionDetails> Divisions;

    explicit LeagueDetails(const Json& node);
};

/// The rating bounds of every league and division.
struct LadderDetails {
    std::vector<LeagueDetails> Leagues;

    LadderDetails() = default;
    explicit LadderDetails(const Json& node) : Leagues(node["leagues"].List<LeagueDetails>()) {}
};

/// One division: its best players, and the stretch around the asking player.
struct HallOfFameDTO : JsonRecord {
    std::vector<UserRating> Top;
    std::vector<UserRating> Segment;
    tavik::LadderDetails LadderDetails;
    int DivisionSize;

    explicit HallOfFameDTO(const Json& reply);
};

}  // namespace tavik
