/*
 * Feeds small JSON replies to the record types and compares the fields they end up with. The
 * replies lean on the edges: numbers given as text and the reverse, null or absent values, hidden
 * entries, and lists whose order matters. Records that are also stored make a round trip through
 * ToString and back, which shows what survives and what falls back to its default.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "records/DlcPack.h"
#include "records/Rankings.h"
#include "records/ServerMeta.h"
#include "records/TSession.h"

namespace tavik {
namespace {

// Joins the ids without a separator, so one short text such as "32" checks both the content and
// the order of a list. This is only clear while the ids have one digit.
template <class Entries>
std::string Ids(const Entries& entries) {
    std::string ids;
    for (const auto& entry : entries) ids += entry.Id;
    return ids;
}

TEST(Profile, KeepsItsLiveChangesThroughItsStoredForm) {
    // Two first places and one fourth make three games. The history comes out reversed, [1, 0, 0]
    // as false, false, true, and the absent division rank reads as 1.
    UserRating profile(Json::Parse(R"({"data": {"id": 5, "place_1": 2, "place_4": 1, "total_rank": 2147483647,
        "promo_history": [1, 0, 0], "achievement_counters": [{"achievement_id": "a", "progress": 150}]}})"));
    EXPECT_EQ(std::tuple(profile.Id, profile.DivisionRank, profile.GamesTotal), std::tuple("5", 1, 3));
    EXPECT_EQ(profile.PromoDTO.PromoHistory, (std::vector{false, false, true}));
    EXPECT_EQ(profile.FindUserAchievementCounter("a")->Progress, 1);
    EXPECT_TRUE(profile.IsGameChatAllowed());

    profile.SetGameChatAllowed(false);
    profile.SetChips(40);
    // Rating is not part of the stored form, so 99 comes back as 0.
    profile.Rating = 99;
    const Json stored = Json::Parse(profile.ToString());
    const UserRating again(stored);
    EXPECT_EQ(std::tuple(again.IsGameChatAllowed(), again.IsVirtualGiftsAllowed(), again.Chips(), again.Rating),
              std::tuple(false, true, 40, 0));
    EXPECT_EQ(stored["chat_settings"]["is_game_smiles_allowed"].Text(), "false");
}

// The division 3 is lost on the way through the stored text and reads as its default 1. Absent
// fields are written as empty texts, and the numeric id as text.
TEST(Session, StoresOnlyItsFirstFourFields) {
    const TSession session(Json::Parse(R"({"data": {"user_id": 7, "jwt": "t", "username": "Nino", "division": 3}})"));
    EXPECT_EQ(session.ToString(), R"({"data":{"user_id":"7","jwt":"t","ios_sub":"","avatar_thumb":""}})");
    EXPECT_EQ(TSession(Json::Parse(session.ToString())).Division, 1);
}

TEST(ServerMeta, AVersionThatIsNotGivenIsNone) {
    for (const auto& [reply, version] : {std::pair{R"({"data": {"version": "2.1"}})", "2.1"},
                                         {R"({"data": {"version": null}})", "none"},
                                         {R"({"data": null})", "none"},
                                         {"{}", "none"}}) {
        EXPECT_EQ(ServerVersion(Json::Parse(reply)).Version, version) << reply;
    }
}

TEST(Rankings, EntriesAreTextsRankedByTheirPlaceInTheList) {
    const Application app;
    // Each entry is a text that itself contains JSON. Ranks count up from top_first_rank, 11 and
    // then 12, and the entry's own 90 is ignored. The text that is not JSON still takes its place,
    // with the id "0".
    const HallOfFameDTO hall(
        Json::Parse(R"({"top_first_rank": 11, "top": ["{\"id\":1,\"division_rank\":90}", "oops"]})"));
    EXPECT_EQ(std::tuple(Ids(hall.Top), hall.Top.at(0).DivisionRank, hall.Top.at(1).DivisionRank),
              std::tuple("10", 11, 12));

    // The first top lasts exactly 26 days and is passed over as the monthly one; the second lasts
    // a second longer and is taken. The third, of two days, is the daily one, and its reward id
    // "0" reads as no reward.
    const TopsDTO tops(Json::Parse(R"({"data": {"rating_top_20": [], "temporary_tops": [
        {"started_at": "2024-01-01T00:00:00", "finished_at": "2024-01-27T00:00:00"},
        {"started_at": "2024-01-01T00:00:00", "finished_at": "2024-01-27T00:00:01"},
        {"started_at": "2024-01-01T00:00:00", "finished_at": "2024-01-03T00:00:00", "reward_1_id": 7, "reward_2_id": "0"}]}})"));
    EXPECT_EQ(tops.GetMounthlyTop(), &tops.TemporaryTops.at(1));
    EXPECT_EQ(tops.GetDailyTop()->RewardIds, (std::vector<std::string>{"7", ""}));
}

TEST(Catalogue, SortsAndHidesEachListInItsOwnWay) {
    // Phrases are sorted by rising priority, so 3 comes before 2, while the hidden entry 1 and
    // entry 4 of type 1 are in neither chat list. Hidden boosters are dropped, but a hidden gift
    // stays, and without a priority it sorts before 9.
    const ServerProductList list(Json::Parse(R"({
        "chat": [{"id": 1, "type": 4, "hidden": true}, {"id": 2, "priority": 5}, {"id": 3, "priority": 2}, {"id": 4, "type": 1}],
        "boosters": [{"id": 1, "hidden": true}, {"id": 2, "hidden": false}],
        "virtual_gifts": [{"id": 1, "priority": 9}, {"id": 2, "hidden": true}]})"));
    EXPECT_EQ(std::tuple(Ids(list.ChatSmiles), Ids(list.ChatPhrases), Ids(list.BoosterList), Ids(list.VirtualGifts)),
              std::tuple("", "32", "2", "21"));

    // Of two entries with the same name the later one wins, and "android" in small letters does
    // not match. The checksum needs all 32 bits unsigned; the negative version reads as 0.
    const DlcPack pack(Json::Parse(R"({"platforms": [{"name": "Android", "crc": 1},
        {"name": "Android", "crc": 4294967295, "version": -1}, {"name": "android", "crc": 3}]})"));
    EXPECT_EQ(std::pair(pack.CurrentPlatform->Crc, pack.CurrentPlatform->Version), std::pair(4294967295U, 0U));

    // Gifts come newest first: 2 from 12:00, 3 from 11:00, then 1. Asking for more than there are
    // returns what is left.
    UserVirtualGiftsDTO gifts(Json::Parse(R"({"data": [{"id": 1, "inserted_at": "2024-01-01T10:00:00"},
        {"id": 2, "inserted_at": "2024-01-01T12:00:00"}, {"id": 3, "inserted_at": "2024-01-01T11:00:00"}]})"));
    EXPECT_EQ(Ids(gifts.GetFirst(2)), "23");
    gifts.Remove("3");
    EXPECT_EQ(Ids(gifts.GetFirst(10)), "21");
}

}  // namespace
}  // namespace tavik
