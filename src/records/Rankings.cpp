/*
 * Builds the top lists and the hall of fame from server replies. Profiles arrive as JSON text
 * inside JSON strings, so they are parsed a second time before UserRating reads them. Where a list
 * has a known starting rank, the ranks are then counted up over the parsed profiles.
 */
#include "records/Rankings.h"

#include "base/Algorithms.h"
#include "engine/Application.h"

namespace tavik {
namespace {

/// Each entry of a ranking is a string that holds a profile's JSON text.
std::vector<UserRating> Profiles(const Json& entries) {
    std::vector<UserRating> profiles;
    for (const Json& entry : entries.Items()) profiles.emplace_back(Json::Parse(entry.Text()));
    return profiles;
}

}  // namespace

// Replaces the DivisionRank that each profile read for itself, so the order of the entries alone
// decides: a firstRank of 41 gives 41, 42, 43. Counting is done in 64 bits and narrowed by
// Saturate, so a huge first rank cannot overflow int.
std::vector<UserRating> RankedProfiles(const Json& entries, std::int64_t firstRank) {
    std::vector<UserRating> profiles = Profiles(entries);
    for (UserRating& profile : profiles) profile.DivisionRank = Saturate(firstRank++);
    return profiles;
}

TemporaryTopDTO::TemporaryTopDTO(const Json& node)
    : StartedAt(ParseHelper::DecodeDateTime(node["started_at"].Text(), App().Time().LocalNow())),
      FinishedAt(ParseHelper::DecodeDateTime(node["finished_at"].Text(), App().Time().LocalNow())),
      Score(node["score"].Int()),
      Rank(node["rank"].Int()),
      Completed(node["completed"].Bool()),
      UserList(RankedProfiles(node["user_list"], 1)),
      ScoreList(node["score_list"].Ints()) {
    for (const char* key : {"reward_1_id", "reward_2_id", "reward_3_id"}) {
        // An id of "0" stands for no reward and is dropped, so a position in RewardIds does not
        // tell the place: "7", "0", "9" leaves "9" at index 1.
        if (std::string id = node[key].Text(); id != "0") RewardIds.push_back(std::move(id));
    }
}

TopsDTO::TopsDTO(const Json& reply) : JsonRecord(reply) {
    const Json& data = reply["data"];
    // Without the rating list both lists stay empty, even if the reply has temporary tops.
    if (!data.Has("rating_top_20")) return;
    RatingTopItems = Profiles(data["rating_top_20"]);
    TemporaryTops = data["temporary_tops"].List<TemporaryTopDTO>();
}

// The kind of a top is told by its length, as the entries carry no type that is read here. Up to
// two days counts as daily and more than 26 as monthly, so a 28-day February still qualifies while
// a week-long top matches neither.
const TemporaryTopDTO* TopsDTO::GetDailyTop() const {
    return FindIf(TemporaryTops, [](auto& top) { return top.FinishedAt - top.StartedAt <= std::chrono::days(2); });
}

const TemporaryTopDTO* TopsDTO::GetMounthlyTop() const {
    return FindIf(TemporaryTops, [](auto& top) { return top.FinishedAt - top.StartedAt > std::chrono::days(26); });
}

DivisionDetails::DivisionDetails(const Json& node)
    : Min(node["min"].Int()), Max(node["max"].Int()), Index(node["index"].Int()) {}

LeagueDetails::LeagueDetails(const Json& node)
    : Min(node["min"].Int()),
      Max(node["max"].Int()),
      Fixed(node["fixed"].Int()),
      Divisions(node["divisions"].List<DivisionDetails>()) {}

// Top and Segment are numbered separately, each from its own first rank, since the segment may
// start far below the top.
HallOfFameDTO::HallOfFameDTO(const Json& reply)
    : JsonRecord(reply),
      Top(RankedProfiles(reply["top"], reply["top_first_rank"].Int())),
      Segment(RankedProfiles(reply["segment"], reply["segment_first_rank"].Int())),
      LadderDetails(reply["ladder_details"]),
      DivisionSize(reply["division_size"].Int()) {}

}  // namespace tavik
