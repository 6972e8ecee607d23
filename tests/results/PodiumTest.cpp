/*
 * Drives the current podium, the interstitial before it and the promotion panels, and tests the
 * rules of FinalRecord directly. Each test edits the record in Final and shows it either at once
 * with Show or through the interstitial with EndOnline, which chooses the panel that follows. Time
 * moves through Player.Wait, so many checks depend on how far an animation has come. Seats count
 * from 1, while pedestals and the podium's arrays count from 0 in the order of places.
 */
#include "accounts/promo/PromoSeriesView.h"
#include "base/Text.h"
#include "engine/Localization.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "results/ResultsScene.h"
#include "results/podium/FinalRecord.h"
#include "results/podium/GameDonePrepare.h"
#include "results/podium/PodiumTotal.h"

namespace tavik {
namespace {

class PodiumTest : public ResultsScene {
protected:
    PodiumTotal& Podium = Views.Podium;
    GameCommandDTO Final = Record();

    void Show() {
        Podium.SetInfo(Final.Position, Final);
        Podium.Show();
        // Long enough for the podium's animations to reach the state that the tests look at.
        Player.Wait(2.8);
    }
    /// As the table does it online.
    void EndOnline() {
        Views.Interstitial.SetGameDonePrepare(Final);
        Views.Interstitial.ShowPrepare();
        Player.Wait(2);
        Player.Picture("interstitial");
        // The podium is filled before LeadOn, which may open it directly or after a promotion
        // panel.
        Podium.SetInfo(Final.Position, Final);
        Views.Interstitial.LeadOn(Final);
    }
    void PassThrough(const std::string& panel, const std::string& picture) {
        Player.Until(panel);
        // The panel appears while the interstitial is still leaving, so the picture waits until
        // that is gone.
        Player.UntilGone("Interstitial");
        Player.Picture(picture);
        // Read before the tap on Continue closes the panel, and kept for the test to compare
        // afterwards.
        Message = Player.Text(panel);
        Player.Tap(panel + "/Continue");
        Player.Wait(2.5);
        Player.Tap("OneMoreGame");
        EXPECT_EQ(Table.Rematches, 1);
    }
    void Earn(const char* achievement, const char* user = "102") {
        Final.UserAchievements.emplace_back(Json::Object({{"achievement_id", achievement}, {"user_id", user}}));
    }
    // The expected width of the bar for a rating in the division from 1000 to 1500. It is never
    // narrower than 32 and grows evenly over the rest of the track: 1230 adds 230 / 500 = 0.46 of
    // that rest.
    float BarWidth(int rating) const {
        return 32 + static_cast<float>(rating - 1000) / 500 * (Podium.ProgressRect->Size().x - 32);
    }

    std::string Message;
};

TEST_F(PodiumTest, ARatingGameCountsUpAndShowsItsRewards) {
    Final.IsRewardAdsAllowed = true;
    Final.RewardAdsPosition = 2;
    Reward(Final, 2, {Line("booster", "booster_multiply_2", 20), Line("booster", "booster_helper_1", 0)});
    // Belongs to another user and must not appear among the player's icons.
    Earn("2", "101");
    // Five entries give four icons: the second "1" is a repeat, and 3 and 99 are shown with the
    // unknown picture.
    for (const char* id : {"1", "2", "3", "99", "1"}) Earn(id);
    EndOnline();

    Player.Wait(1.9);
    // The count has not begun yet, so the bar and the number still show the rating from before the
    // game.
    EXPECT_EQ(Player.Text("Progress/Rating"), "1180 / 1500");
    EXPECT_NEAR(Podium.NewProgressRect->Size().x, BarWidth(1180), 0.01);
    Player.Wait(0.9);
    Player.Picture("podium-rating");
    EXPECT_EQ(Player.Text("Progress/Rating"), "1230 / 1500");
    EXPECT_NEAR(Podium.NewProgressRect->Size().x, BarWidth(1230), 0.01);
    // The old bar stays at 1180 under the new one, so the difference between them is the gain of
    // 50.
    EXPECT_NEAR(Podium.OldProgressRect->Size().x, BarWidth(1180), 0.01);

    EXPECT_EQ(Player.Text("Place1/Name") + Player.Text("Place1/Points"), "Guest+50");
    EXPECT_EQ(Player.Text("Place3/Points") + Player.Text("Place4/Points"), "+0-20");
    EXPECT_EQ(PicturesIn(*Podium.AchievementsIconsContainer), "first_win comeback unknown unknown");
    EXPECT_EQ(Podium.AchievementsIconsContainer->Size().x, 142);
    EXPECT_TRUE(Player.Sees("Place1/AdsBonus"));
    EXPECT_FALSE(Player.Sees("Place2/AdsBonus"));
    EXPECT_EQ(Table.Openings, 1);

    WatchAdvertisement("AdsBonus");
    EXPECT_EQ(Table.BonusRequests, 1);
    EXPECT_FALSE(Player.Sees("AdsBonus"));

    Reward(Final, 2, {Line("bonus", "ads", 15)});
    // The new record already includes the bonus: 1230 + 15 = 1245, and a difference of 50 + 15 =
    // 65. The podium must split this again into "+50 +15" instead of showing 65.
    Final.UpdatedUsers[2].Rating += 15;
    Final.UpdatedUsers[2].RatingDiff += 15;
    Podium.ApplyAdsBonus(Final);
    Player.Wait(1);
    EXPECT_EQ(Player.Text("Place1/Points"), "+50 +15");
    EXPECT_EQ(Player.Text("Progress/Rating"), "1245 / 1500");
}

TEST_F(PodiumTest, SeriesJumpsAndProtectionTakeThePlaceOfThePoints) {
    // Four seats, four reasons to show something else than points. The places run seat 2, 3, 4, 1,
    // so the series of seat 3 is found at Place2 and in the arrays under index 1.
    StartSeries(Final.UpdatedUsers[2], 5, {false, true});
    StartSeries(Final.UpdatedUsers[3], 3, {true, false});
    Final.UpdatedUsers[4].PromoDTO.DeflationGame = true;
    Final.UpdatedUsers[4].PromoDTO.DeflationSize = 3;
    Final.UpdatedUsers[1].League = TLeague::bronze;
    Final.UpdatedUsers[1].Division = 2;
    Show();
    Player.Picture("podium-series");

    EXPECT_FALSE(Player.Sees("Place1/Points") || Player.Sees("Place1/Promo") || Player.Sees("Progress/Bar") ||
                 Player.Sees("Rewards/Rating"));
    EXPECT_EQ(PicturesIn(Podium.PromoSeriesView->Owner()), "close check play_arrow");
    // The glow follows the latest game of the series: the player's was won, that of seat 3 was
    // lost.
    EXPECT_TRUE(Podium.PromoSeriesView->PromoGlow->IsActive());
    EXPECT_EQ(PicturesIn(*Podium.PromoBlocks[1]), "check close play_arrow");
    EXPECT_FALSE(Podium.PromoViews[1]->PromoGlow->IsActive());
    // A protected loss shows a bare 0 in red, not the "+0" of an ordinary game.
    EXPECT_EQ(Player.Text("Place3/Points"), "0");
    EXPECT_EQ(Podium.PointsChanges[2]->GetColor(), Podium.RedColor);
    // The division is stored from 0 and shown from 1, so 2 appears as 3.
    EXPECT_EQ(Player.Text("Place4/Jump"),
              fmt::format("{}, {} 3", Translate("Common/Leagues/bronze"), Translate("Common/Division")));
    EXPECT_EQ(Podium.JumpLeagueNames[3]->GetColor(), Podium.RedColor);

    // Protection now hides the fall of seat 1 completely, neither jump nor points, although its
    // league and division are still the lower ones.
    Final.Total.at(1).Protected = true;
    Final.UpdatedUsers[2].League = TLeague::tavik;
    Podium.SetInfo(2, Final);
    EXPECT_FALSE(Player.Sees("Place4/Jump") || Player.Sees("Place4/Points"));
    EXPECT_FALSE(Podium.PromoSeriesView->HintLabel->Owner().IsActive());
}

TEST_F(PodiumTest, TheBarStaysWithinItsTrack) {
    const float full = Podium.ProgressRect->Size().x;
    // A rating below the division's start gives the smallest width, and the largest int fills the
    // track without overflowing. In the last two cases the division ends where it begins, at 1000,
    // so there is no range to divide by and the width stays at 32 even for 1200.
    const std::tuple<int, int, float> cases[] = {
        {900, 1500, 32}, {INT_MAX, 1500, full}, {1000, 1000, 32}, {1200, 1000, 32}};
    for (const auto& [rating, divisionMax, width] : cases) {
        Final.UpdatedUsers[2].Rating = rating;
        Final.UpdatedUsers[2].DivisionMax = divisionMax;
        Podium.SetInfo(2, Final);
        Player.Wait(2.7);
        EXPECT_EQ(Podium.NewProgressRect->Size().x, width) << rating;
    }
}

TEST_F(PodiumTest, PlayersWhoShareAPlaceEachGetAPedestal) {
    Final = Record(RoomType::room_game);
    // Two seats share place 1 and two share place 3. Within a tie the lower seat stands first,
    // giving the seats 2, 4, 1, 3, and each pedestal shows the medal of the shared place, not of
    // its own position.
    Final.Result = {{1, 3}, {2, 1}, {3, 3}, {4, 1}};
    Show();
    Player.Picture("podium-room");
    const std::pair<const char*, const char*> expected[] = {{"Guest\n+250", "medal_1"},
                                                            {"Konstantin the Great\n+0", "medal_1"},
                                                            {"Марина\n-100", "medal_3"},
                                                            {"ლევანი\n+50", "medal_3"}};
    for (int k = 0; k < kSeatCount; ++k) {
        EXPECT_EQ(Player.Text(fmt::format("Place{}", k + 1)), expected[k].first);
        EXPECT_EQ(Podium.Medals[k]->GetSprite().Name(), expected[k].second);
    }
}

TEST_F(PodiumTest, AGameAgainstBotsHasOnlyNamesAndTheWayBack) {
    Final = Record(RoomType::singleplayer);
    // The player sits on seat 3 here, which comes second, and only the name stands there.
    Final.Position = 3;
    Show();
    Player.Picture("podium-single");
    EXPECT_EQ(Player.Text("Place2"), "ლევანი");
    EXPECT_FALSE(Player.Sees("OneMoreGame") || Player.Sees("Rewards"));
}

TEST_F(PodiumTest, ABrokenRecordStillLeadsBackToTheMenu) {
    // Nearly everything is missing: there are no users, the own seat 9 does not exist, seat 2 has
    // no result and the other places lie outside 1 to 4. Every step up to the exit must cope with
    // that.
    Final = {};
    Final.RoomType = RoomType::rating_game;
    Final.Position = 9;
    Final.Result = {{1, 0}, {3, 77}, {4, -1}};
    EndOnline();
    Podium.ApplyAdsBonus(Final);
    Player.Wait(2.5);
    Player.Tap("ToMenu");
    EXPECT_EQ(Table.Exits, 1);
}

TEST_F(PodiumTest, PlacesOutOfRangeFollowTheOthersAndNeverLiftThePlayer) {
    const struct {
        SeatMap<int> Result;
        int OwnSeat, OwnPlace;
        // The pedestal of each seat from 1 to 4, counted from 0. In the first case no place is
        // valid, so the player on seat 1 goes last (3) and the others fill 0, 1 and 2 in the order
        // of their seats. In the second, seats 3 and 1 keep places 1 and 2, seat 4 follows, and
        // the player on seat 2 is last again.
        PerSeat<int> Pedestals;
    } cases[] = {
        {{{1, 0}, {2, 9}, {3, -1}, {4, 77}}, 1, 4, {{3, 0, 1, 2}}},
        {{{1, 2}, {3, 1}}, 2, 4, {{1, 3, 0, 2}}},
        {{{2, 1}, {4, 5}}, 2, 1, {{1, 0, 2, 3}}},
        {{{1, 3}, {2, 3}, {3, 1}, {4, 2}}, 4, 2, {{2, 3, 0, 1}}},
    };
    for (const auto& [result, ownSeat, ownPlace, pedestals] : cases) {
        Final.Result = result;
        const FinalRecord game(Final, ownSeat);
        EXPECT_EQ(game.OwnPlace(), ownPlace) << ownSeat;
        for (const int seat : kSeats) {
            EXPECT_EQ(game.PedestalOf(seat), pedestals[seat]) << ownSeat << ' ' << seat;
            // A seat without a valid place takes the one its pedestal stands for. Seats with a
            // valid place are left out, since in a tie the two differ: in the last case seat 2 has
            // place 3 but stands on the fourth pedestal.
            if (!game.HasPlace(seat)) EXPECT_EQ(game.PlaceOf(seat), pedestals[seat] + 1) << ownSeat << ' ' << seat;
        }
    }

    // The same first case as seen on the screen: the player's place 0 must read as fourth and
    // lost, never as a win.
    Final.Result = cases[0].Result;
    Final.Position = 1;
    Show();
    EXPECT_EQ(Player.Text("Place4/Name"), "Марина");
    EXPECT_EQ(Podium.Medals[3]->GetSprite().Name(), "medal_4");
    EXPECT_EQ(Podium.PlaceLabel->Text(), Translate("GamePlay/Podium/PlaceDescription/4"));
    EXPECT_EQ(Podium.ResultLabel->Text(), Translate("GamePlay/Podium/TitleLoose"));
    EXPECT_TRUE(Game.Log.Contains("The final record gives seats 1, 2, 3, 4 no place from 1 to 4"));
}

TEST_F(PodiumTest, ChoosesWhatFollowsTheInterstitial) {
    using enum FinalRecord::Ending;
    const struct {
        bool WasInSeries;
        // No value means that there is no series after the game; an empty list means one that has
        // just begun.
        std::optional<std::vector<bool>> Series;
        TLeague League;
        int Division;
        FinalRecord::Ending Expected;
    } cases[] = {
        {false, std::nullopt, TLeague::silver, 1, Podium},
        {false, std::vector<bool>(), TLeague::silver, 1, PromoStart},
        {true, std::vector{true}, TLeague::silver, 1, Podium},
        {true, std::nullopt, TLeague::silver, 1, PromoLose},
        {true, std::nullopt, TLeague::silver, 2, PromoWin},
        {true, std::nullopt, TLeague::gold, 0, PromoWin},
        {false, std::nullopt, TLeague::bronze, 2, Podium},
    };
    for (const auto& [wasInSeries, series, league, division, expected] : cases) {
        Final = Record();
        Final.Users[2].PromoDTO.PromoGame = wasInSeries;
        if (series) StartSeries(Final.UpdatedUsers[2], 3, *series);
        Final.UpdatedUsers[2].League = league;
        Final.UpdatedUsers[2].Division = division;
        EXPECT_EQ(FinalRecord(Final).OwnEnding(), expected) << NameOf(league) << division;
    }
}

TEST_F(PodiumTest, OnlyTheLastHandOverStartsAndNotBeforeTheEntranceEnds) {
    Views.Interstitial.SetGameDonePrepare(Final);
    Views.Interstitial.ShowPrepare();
    Player.Wait(0.1);
    Views.Interstitial.ToPromoWin();
    // Asked for while the entrance is still running, this replaces the request just before it.
    Views.Interstitial.ToPodium();
    Player.Wait(0.85);
    // 0.95 seconds after the start the podium is still held back; at 1.15 seconds it is there.
    EXPECT_FALSE(Player.Sees("Podium/Content"));
    Player.Wait(0.2);
    EXPECT_TRUE(Podium.ResultLabel->Owner().IsActiveInHierarchy());
    Player.Wait(1);
    // The extra second gives the replaced request time to show itself, had it only been delayed.
    EXPECT_FALSE(Views.Interstitial.GameDonePromoWin->Showed);
}

TEST_F(PodiumTest, ASeriesStarts) {
    // Five games need three wins, and the message speaks of a league where the series of three
    // speaks of a division.
    StartSeries(Final.UpdatedUsers[2], 5, {});
    EndOnline();
    PassThrough("PromoStart", "promotion-start");
    EXPECT_TRUE(Contains(Message, Translate("GamePlay/Podium/PromoStartLeagueMutable", "Guest", 3, 5))) << Message;
}

TEST_F(PodiumTest, APromotionIsWon) {
    Final.UpdatedUsers[2].League = TLeague::gold;
    // Division 0 is shown as 1 in the message.
    Final.UpdatedUsers[2].Division = 0;
    EndOnline();
    PassThrough("PromoWin", "promotion-won");
    Player.Picture("podium-jump");
    const std::string won =
        fmt::format("{}\n{}\n{}", Translate("GamePlay/Podium/PromoCongratulations", "Guest"),
                    Translate("Common/Leagues/gold"), Translate("GamePlay/Podium/DivisionLabel", 1));
    EXPECT_TRUE(Contains(Message, won)) << Message;
}

TEST_F(PodiumTest, ASeriesIsLost) {
    Final.Position = 1;
    // The series is only in the state before the game, and the league and division have not
    // changed, which together mean that it was lost.
    StartSeries(Final.Users[1], 3, {true, false});
    EndOnline();
    PassThrough("PromoLose", "promotion-lost");
    Player.Picture("podium-loss");
    EXPECT_TRUE(Contains(Message, Translate("GamePlay/Podium/PromoLose", "Марина"))) << Message;
}

/// A catalogue that knows no achievements.
class PodiumWithoutAchievementsTest : public ResultsScene {
protected:
    // The base scene gets a catalogue with an empty product list in place of its usual one.
    PodiumWithoutAchievementsTest() : ResultsScene(R"({"products": []})") {}
};

TEST_F(PodiumWithoutAchievementsTest, ShowsThatNoneWereEarned) {
    GameCommandDTO record = Record();
    // The record does contain an achievement of the player. With an empty catalogue it is not even
    // drawn as unknown; the icon for none appears instead.
    record.UserAchievements.emplace_back(Json::Object({{"achievement_id", "1"}, {"user_id", "102"}}));
    Views.Podium.SetInfo(record.Position, record);
    EXPECT_TRUE(Views.Podium.NoAchievementsIcon->IsActive());
    EXPECT_FALSE(Views.Podium.AchievementsIconsContainer->IsActive());
}

}  // namespace
}  // namespace tavik
