/*
 * Plays the older podium and its promotion panels on a test canvas and reads back their texts,
 * pictures and positions. Each test changes a ready-made final record, passes it to SetInfo and
 * then looks at what is shown. The player sits on seat 2 with the user id 102 unless a test picks
 * another seat. The promotion tests go through PassThrough, which leads from the loading panel to
 * the exit by way of the podium.
 */
#include "base/Text.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/Localization.h"
#include "engine/draw/Image.h"
#include "engine/widgets/ScrollView.h"
#include "results/ResultsScene.h"
#include "results/older/PodiumPromoWin.h"
#include "results/older/PodiumView.h"
#include "store/ads/AdsMediationManager.h"

namespace tavik {
namespace {

class OlderPodiumTest : public ResultsScene {
protected:
    // The order of these fields matters: the panels are built with a reference to the podium,
    // which must exist by then.
    PodiumView& Podium = BuildOlderPodium(Player.Canvas());
    PodiumPromoWin& Loading = BuildOlderPanels(Player.Canvas(), Podium);
    GameCommandDTO Final = Record();

    static UserRating Ranked(int id, int rank) {
        return UserRating(Json::Object({{"id", id},
                                        {"username", fmt::format("Player {}", id)},
                                        {"country", id % 2 ? "GEO" : "???"},
                                        {"division_rank", rank - 1},
                                        {"rating", 1400 - 15 * rank},
                                        {"rating_diff", id % 3 - 1}}));
    }
    /// From the loading panel through a promotion panel to the podium. Returns what the promotion panel said.
    std::string PassThrough(void (PodiumPromoWin::*leave)(), const std::string& panel) {
        // Only the podium and the loading panel are filled here. The promotion panel must have got
        // its own SetInfo call from the test before.
        Podium.SetInfo(2, Final);
        Loading.SetInfoLoading(1);
        Loading.Show();
        Player.Wait(0.5);
        (Loading.*leave)();
        Player.UntilGone("OlderLoading/Screen");
        Player.Picture("older-" + panel);
        const std::string said = Player.Text(panel);
        Player.Tap(panel + "/Continue");
        Player.Wait(1);
        Player.Tap("OlderPodium/ToMenu");
        EXPECT_EQ(Table.Exits, 1);
        return said;
    }
};

TEST_F(OlderPodiumTest, ItemisesARatingGameAndScrollsTheLadderToThePlayer) {
    // Ids 96 to 105 take ranks 10 to 19, so player 102 has rank 16 and stands in row 6, counted
    // from 0.
    for (int rank = 10; rank < 20; ++rank) Final.MiniHall.push_back(Ranked(rank + 86, rank));
    // The stored profile still has rank 19. The ladder compares it with rank 16 and shows a change
    // of 3.
    Managers::Preferences().SetUserRating(Ranked(102, 19));
    Final.IsRewardAdsAllowed = true;
    Final.RewardAdsPosition = 2;
    // The two lines are parts of the 50 points won: 50 - 15 - 5 leaves the 30 for the place.
    Reward(Final, 2, {Line("booster", "booster_multiply_1", 15), Line("bonus", "streak", 5)});
    Final.UserAchievements.emplace_back(Json::Object({{"achievement_id", 2}, {"user_id", 102}}));
    StartSeries(Final.UpdatedUsers[3], 3, {true});
    Final.UpdatedUsers[4].Division = 2;

    Podium.SetInfo(2, Final);
    Podium.Show();
    Player.Wait(1);
    Player.Picture("older-podium-rating");
    EXPECT_EQ(
        Player.Text("ForPlace") + Player.Text("ForBonuses") + Player.Text("ForBoosters") + Player.Text("Usual/Rating"),
        "+30+5+15+50");
    EXPECT_TRUE(Contains(PicturesIn(*Podium.AchivmentsRoot), "comeback"));

    Podium.RequestLadder();
    ASSERT_EQ(Podium.LadderRoot->ChildCount(), 10);
    const Node& own = Podium.LadderRoot->Child(6);
    EXPECT_EQ(PicturesIn(own), "RUS arrow_upward");
    EXPECT_EQ(Player.Text("Ladder/Change"), "3");
    // The player's own row must end up in the middle of the visible part of the list, to within
    // one unit.
    EXPECT_NEAR(own.WorldRect().Center().y, Podium.LadderScroll->Owner().WorldRect().Center().y, 1);

    // The advertisement loads in its own time, so the test waits until one is ready before it uses
    // the button.
    Player.Until("an advertisement to load", [] { return Managers::Ads().IsReadyRewarded(); });
    WatchAdvertisement("OlderPodium/AdsBonus");
    EXPECT_EQ(Table.BonusRequests, 1);
    EXPECT_FALSE(Player.Sees("OlderPodium/AdsBonus"));
}

TEST_F(OlderPodiumTest, FallingALeagueIsNotCalledARise) {
    // Division 2 alone would look like a rise, but bronze is a lower league, so the league has to
    // count before the division.
    Final.UpdatedUsers[2].League = TLeague::bronze;
    Final.UpdatedUsers[2].Division = 2;
    Podium.SetInfo(2, Final);
    EXPECT_FALSE(Podium.DetalizationJumpUpDivision->IsActive());
    EXPECT_TRUE(Podium.DetalizationUsual->IsActive());
}

TEST_F(OlderPodiumTest, ListsGamesWithoutARating) {
    Final = Record(RoomType::room_game);
    // Seat 3 now shares the first place. Two lines get medal_1 and the next one medal_3, with
    // medal_2 left out.
    Final.Result[3] = 1;
    Podium.SetInfo(2, Final);
    Podium.ShowRooms();
    Player.Wait(1);
    Player.Picture("older-podium-room");
    EXPECT_EQ(Player.Text("Line2"), "ლევანი\n+50");
    EXPECT_EQ(PicturesIn(*Podium.MedalsRoom), "medal_1 medal_1 medal_3 medal_4");

    // The same podium takes a second record of another kind. Seat 1 is last in it, and its line
    // has a name but no points, so nothing of the room game may remain.
    Podium.SetInfo(1, Record(RoomType::singleplayer));
    Player.Wait(0.1);
    Player.Picture("older-podium-single");
    EXPECT_EQ(Player.Text("Line4"), "Марина");
    EXPECT_TRUE(Podium.ResultImage->GetSprite().Name().starts_with("def_"));
}

TEST_F(OlderPodiumTest, ASeriesStarts) {
    // A series of three with no game played yet. The text names the two wins needed and the three
    // games.
    StartSeries(Final.UpdatedUsers[2], 3, {});
    Loading.PromoStart->SetInfoStart(2, Final);
    EXPECT_TRUE(Contains(PassThrough(&PodiumPromoWin::HideLoadingToPromoStart, "OlderPromoStart"),
                         Translate("GamePlay/Podium/PromoStartDivisionMutable", "Guest", 2, 3)));
}

TEST_F(OlderPodiumTest, APromotionIsWon) {
    // Division 0 of a higher league is still a promotion, and the panel names the new league.
    Final.UpdatedUsers[2].League = TLeague::gold;
    Final.UpdatedUsers[2].Division = 0;
    Loading.PromoWin->SetInfoWin(2, Final);
    EXPECT_TRUE(Contains(
        PassThrough(&PodiumPromoWin::HideLoadingToPromoWin, "OlderPromoWin"),
        Translate("GamePlay/Podium/PromoCongratulationsDivision", "Guest") + "\n" + Translate("Common/Leagues/gold")));
}

TEST_F(OlderPodiumTest, ASeriesIsLost) {
    // The series is put into Users, the state before the game, because a lost series is no longer
    // in the updated one. One win and one loss were there; the final game adds the second cross.
    StartSeries(Final.Users[2], 3, {true, false});
    Loading.PromoLose->SetInfoLose(Final.Players[1], Final.Users[2].PromoDTO);
    EXPECT_EQ(PicturesIn(*Loading.PromoLose->Owner().Find("Screen/Content/PromoSeries")), "check close close");
    PassThrough(&PodiumPromoWin::HideLoadingToPromoLose, "OlderPromoLose");
}

}  // namespace
}  // namespace tavik
