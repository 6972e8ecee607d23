/*
 * Checks the profile pages, the hall of fame, the settings and the boosters. Calculations such as
 * the achievement order and the division share are called directly on small JSON inputs. The
 * popups are built inside a TestGame whose Server is given its answers by path; Run moves the
 * game's time on, and TestView then reads and taps controls by name.
 */
#include <gtest/gtest.h>

#include "accounts/ProfileScreens.h"
#include "accounts/achievements/AchievementOrder.h"
#include "accounts/hall/HallOfFameScreen.h"
#include "accounts/profile/OtherUserProfile.h"
#include "accounts/profile/ProfilePanel.h"
#include "accounts/profile/UserProfileMenu.h"
#include "accounts/settings/SetProfileSettings.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/popups/PopupController.h"
#include "engine/widgets/Button.h"
#include "records/Rankings.h"
#include "support/TestGame.h"
#include "support/TestView.h"

namespace tavik {
namespace {

UserRating Profile(std::string_view json) {
    return UserRating(Json::Parse(json));
}

TEST(Achievements, KeepTheirSeriesTogetherWithTheEarnedOnesFirst) {
    const auto catalogue = Json::Parse(R"([
        {"id": "A", "priority": 5}, {"id": "B", "priority": 1}, {"id": "D", "group": 3, "priority": 4},
        {"id": "C", "group": 3, "priority": 2}, {"id": "E", "group": 12, "priority": 3}, {"id": "F", "group": 25},
        {"id": "G", "group": -1}, {"id": "H", "hidden": true}])")
                               .List<Achievement>();
    // The id "gone" is in no catalogue entry and must neither add an item nor disturb the order.
    const UserRating player =
        Profile(R"({"user_achievements": [{"achievement_id": "D"}, {"achievement_id": "gone"}]})");
    const auto order = [&](int groupLimit) {
        std::string ids;
        for (const auto& item : SortAchievements(catalogue, player, groupLimit))
            ids += item.achievement.Id + (item.obtained ? "*" : "");
        return ids;
    };
    // D is earned, so its whole group 3 leads, sorted by priority: C with 2, then D with 4. B (1)
    // and A (5) follow. E, F, G and H stay out: groups 12 and 25 exceed the limit, -1 is no valid
    // group, and H is hidden.
    EXPECT_EQ(order(10), "CD*BA");
    // A limit of 20 lets in E of group 12, which its priority 3 puts between B and A. Group 25 is
    // still beyond it.
    EXPECT_EQ(order(20), "CD*BEA");
}

// With a top of 10 and a segment from rank 40, ranks 11 to 39 are missing, so a gap row of 29
// makes 10 + 1 + 5 = 16 rows. A segment from rank 11 joins on without a gap row. With no segment
// the gap is the rest of the division, 50 - 10 = 40. A segment of 150 is cut to 100 rows.
TEST(HallOfFame, CountsThePlayersBetweenTheTopAndTheSegment) {
    const struct {
        int Top, Segment, SegmentRank, DivisionSize;
        std::size_t Rows;
        int Gap;
    } kCases[] = {
        {10, 5, 40, 99, 16, 29}, {10, 5, 11, 99, 15, 0},  {10, 0, 0, 50, 11, 40},
        {10, 0, 0, 0, 10, 0},    {0, 150, 40, 0, 100, 0},
    };
    for (const auto& test : kCases) {
        const auto entries = [](int count) { return Json::Array(std::vector<Json>(count, Json(R"({"id": 1})"))); };
        const HallOfFameDTO hall(Json::Object({{"top", entries(test.Top)},
                                               {"top_first_rank", 1},
                                               {"segment", entries(test.Segment)},
                                               {"segment_first_rank", test.SegmentRank},
                                               {"division_size", test.DivisionSize}}));
        const auto rows = HallOfFameScreen::RowsOf(hall, "me", TLeague::gold);
        ASSERT_EQ(rows.size(), test.Rows);
        // The gap row, if there is one, stands right after the ten top rows, at index 10. A list
        // of exactly ten rows has no such index, hence the size check.
        EXPECT_EQ(rows.size() > 10 ? rows[10].Count : 0, test.Gap);
    }
}

TEST(ProfilePanel, RoundsHalvesToEvenAndSurvivesOddNumbers) {
    // One win in eight games is 12.5 percent and goes down to the even 12; the next line's three
    // in eight are 37.5 and go up to the even 38.
    EXPECT_EQ(ProfilePanel::WinPercent(Profile(R"({"place_1": 1, "place_2": 7})")), 12);
    EXPECT_EQ(ProfilePanel::WinPercent(Profile(R"({"place_1": 3, "place_2": 5})")), 38);
    // The places add up to 0 here, which must give 0 and not a division by zero.
    EXPECT_EQ(ProfilePanel::WinPercent(Profile(R"({"place_1": 1, "place_2": -1})")), 0);
    const UserRating division = Profile(R"({"division_details": {"min": 1000, "max": 1500}})");
    // Points outside the division are clamped to its ends, and 1250 lies half way from 1000 to
    // 1500. These shares are exact in binary, so comparing floats for equality works.
    for (const auto& [points, share] : {std::pair(900, 0.0f), {1250, 0.5f}, {9000, 1.0f}}) {
        EXPECT_EQ(ProfilePanel::DivisionShare(division, points), share);
    }
    // A division of no width would divide by zero, so its share is 0.
    EXPECT_EQ(ProfilePanel::DivisionShare(Profile(R"({"division_details": {"min": 5, "max": 5}})"), 9), 0);
}

// An email or a guest id on its own needs a link first. A second way to sign in, whether Apple or
// the guest id, removes the need, and a profile without these flags does not ask for one either.
TEST(ProfileSettings, OffersSignOutOnlyToAccountsThatCanComeBack) {
    const std::pair<const char*, bool> kCases[] = {
        {R"({"auth_email": true})", true},
        {R"({"auth_ios_sub": true})", true},
        {R"({"auth_email": true, "auth_apple": true})", false},
        {R"({"auth_email": true, "auth_ios_sub": true})", false},
        {"{}", false},
    };
    for (const auto& [json, needsLink] : kCases)
        EXPECT_EQ(SetProfileSettings::NeedsLink(Profile(json)), needsLink) << json;
}

TEST(OwnProfile, RetriesOnceAtATimeAndNotAfterSigningOut) {
    TestGame game;
    TestView view(App());
    Managers::Preferences().SetSession(TSession(Json::Parse(R"({"data": {"user_id": 1, "jwt": "token"}})")));
    game.Server->Answer("/api/users/rating", "{}", 500);
    BuildOwnProfile(view.Canvas());
    game.Run(0.1);
    UserProfileMenu::Refresh();
    game.Run(1);
    UserProfileMenu::Refresh();
    game.Run(9);
    // Two calls of Refresh fall into these 10.1 seconds of failing answers. If each started a
    // chain of retries of its own beside the running one, the count would rise above four.
    EXPECT_EQ(game.Server->RequestsTo("/api/users/rating").size(), 4u);
    Managers::Preferences().SetHasSession(false);
    // As long a wait as the one before, now without a session: a retry still pending from then
    // must not send a request.
    game.Run(9);
    EXPECT_EQ(game.Server->RequestsTo("/api/users/rating").size(), 4u);
}

TEST(ProfileSettings, LocksABannedNameAndPicture) {
    TestGame game;
    TestView view(App());
    Managers::Preferences().SetUserRating(Profile(R"({"id": 1, "ban_username": true, "ban_avatar": true})"));
    BuildSettingsPopup(view.Canvas());
    game.Run(0.1);
    Popups().ShowPopup(PopupType::Settings);
    game.Run(1);

    // A banned name hides both ways to a new one, the free change and the purchase. The controls
    // below stay in place but cannot be pressed.
    EXPECT_FALSE(view.Sees("ChangeName") || view.Sees("BuyName"));
    for (const char* control : {"NameEditor/Save", "NameEditor/Cancel", "ProfileSettings/Photo"})
        EXPECT_FALSE(view.Find(control).Get<Button>()->IsInteractable()) << control;
}

TEST(Boosters, SayWhatIsLeftOfEachUnitAndInstallOnlyUsableOnes) {
    TestGame game;
    // The clock is fixed because the end dates below are compared with it: the first booster has 2
    // days and 5 hours left, the second ended an hour ago.
    game.Restart({}, MakeDateTime(2030, 1, 1, 0, 0, 0));
    TestView view(App());
    game.Server->Answer("/api/purchase/products", R"({"boosters": [
        {"id": 1, "codename": "timed", "priority": 1, "size": 0, "description_en": "Runs {0}"},
        {"id": 2, "codename": "counted", "priority": 2, "size": 5, "description_en": "{7} { {0}"}]})");
    Managers::Instance()->Init();
    Managers::Preferences().SetSession(TSession(Json::Parse(R"({"data": {"user_id": 1, "jwt": "token"}})")));
    Managers::Preferences().SetUserRating(Profile(R"({"id": 1})"));
    BuildBoostersPopup(view.Canvas());
    const auto open = [&] {
        game.Run(1.5);
        Popups().ShowPopup(PopupType::Boosters);
        game.Run(1);
    };
    open();
    EXPECT_TRUE(view.Sees("Boosters/Empty")) << "the server gave no answer";
    view.Tap("Boosters/Close");

    game.Server->Answer("/api/boosters/user_boosters", R"({"data": [
        {"id": 10, "booster_id": 1, "end_date": "2030-01-03T05:00:00", "active": 9},
        {"id": 11, "booster_id": 1, "end_date": "2029-12-31T23:00:00"},
        {"id": 12, "booster_id": 1}, {"id": 13, "booster_id": 2, "size": 0}]})");
    open();
    EXPECT_FALSE(view.Sees("Boosters/Empty"));
    // Of 2 days and 5 hours only the largest unit is shown. Booster 2 has no end date, so its
    // placeholder vanishes together with the space before it.
    EXPECT_EQ(view.Text("Booster 0/Description"), "Runs (2 d)");
    EXPECT_EQ(view.Text("Booster 2/Description"), "Runs");
    // Only {0} is a placeholder; the other braces must come through as plain text and not upset
    // the formatting.
    EXPECT_EQ(view.Text("Booster 3/Description"), "{7} { (0)");

    const auto installs = [&](std::string_view control) {
        // The log is emptied first, so that a request from an earlier tap cannot count for this
        // one.
        game.Server->Requests.clear();
        view.Tap(control);
        game.Run(0.1);
        return !game.Server->RequestsTo("/api/boosters/install_booster").empty();
    };
    EXPECT_FALSE(installs("Booster 1/Install")) << "its time is over";
    EXPECT_TRUE(installs("Booster 2/Install"));
    EXPECT_FALSE(installs("Booster 3/Install")) << "it has no uses left";
}

TEST(OlderPlayerPopup, ShowsTheGaugeAndTheAchievementsThatTheCatalogueKnows) {
    TestGame game;
    TestView view(App());
    game.Server->Answer("/api/purchase/products",
                        R"({"achievements": [{"id": 1, "codename": "first_win", "name_en": "First win"}]})", 200);
    game.Server->Answer("/api/users/rating",
                        R"({"data": {"id": 7, "username": "<b>Nino", "avatar_thumb": "0", "league": 99,
        "payed_group": 1, "rating": 60, "rating_diff": -20, "division_details": {"min": 0, "max": 100},
        "user_boosters": [{"booster_id": 5, "active": 2}, {"active": 9}],
        "user_achievements": [{"achievement_id": 404}, {"achievement_id": 1, "size": 2}]}})",
                        200);
    Managers::Instance()->Init();
    BuildUserRatingPopup(view.Canvas());
    game.Run(1.5);
    Popups().ShowPopup(PopupType::UserProfile, PopupProfileArgs{.Uid = "7"});
    game.Run(1);

    EXPECT_EQ(view.Text("Username"), "<b>Nino");
    EXPECT_EQ(view.Text("Standing/League"), "Newbie league");
    EXPECT_EQ(view.Text("Gauge/Group"), "Premium profile");
    // The profile's avatar is "0", and tapping the portrait must then open no photo.
    view.Tap("Portrait");
    EXPECT_FALSE(view.Sees("Photo"));
    // Achievement 404 is missing from the catalogue and gets no item, so the tap reaches
    // first_win, whose name the balloon shows.
    view.Tap("Achievement");
    game.Run(0.5);
    view.Picture("player-older");
    EXPECT_EQ(view.Text("Balloon/Name"), "First win");
}

}  // namespace
}  // namespace tavik
