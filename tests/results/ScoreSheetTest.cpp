/*
 * Checks the score sheet from the single cell up to the picture that is saved to the gallery.
 * Deals makes repeatable score lines, Fill writes them into both the sheet on the screen and the
 * copy for sharing, and OpenFromPodium reaches the sheet the way a player does after a game. What
 * is drawn is then mostly compared as a text of picture names. A sheet has to be filled before its
 * rows can be read, and the podium's places are set after that.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/ui/popups/PopupController.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/ScrollView.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Picture.h"
#include "results/ResultsScene.h"
#include "results/podium/FinalRecord.h"
#include "results/podium/PodiumTotal.h"
#include "results/sheet/FloatView.h"
#include "results/sheet/ScoreLineView.h"
#include "results/sheet/ScorePointView.h"
#include "results/sheet/ScoreSheet.h"
#include "results/sheet/ScoreView.h"

namespace tavik {
namespace {

/// Seat 4 makes every bid; the others bid and take at random.
std::vector<ScoreLine> Deals(int count, GameRules rules = GameRules::Classic) {
    // The fixed seed makes equal calls return equal lines, and tests rely on that when they call
    // this twice for one game.
    Random dice(3);
    std::vector<ScoreLine> lines;
    for (int deal = 0; deal < count; ++deal) {
        SeatMap<int> bids, tricks, taviks;
        for (const int seat : kSeats) {
            bids[seat] = dice.Range(0, 5);
            // Seat 4 takes what it bid without a further roll, so its column can earn premiums.
            // The others keep to their bid unless the roll gives 0.
            tricks[seat] = seat == 4 || dice.Range(0, 2) ? bids[seat] : dice.Range(0, 2);
        }
        // Both picks may hit the same seat, which then has two Tavik cards in the deal.
        ++taviks[dice.Pick(kSeats)];
        ++taviks[dice.Pick(kSeats)];
        lines.emplace_back(rules, bids, tricks, taviks, 9);
    }
    return lines;
}

class ScoreSheetTest : public ResultsScene {
protected:
    ScoreView& View = Views.ScoreListView;

    /// With seat 3 as the leader.
    void Fill(const std::vector<ScoreLine>& lines, bool isShort = false, GameRules rules = GameRules::Classic) {
        // The shared copy gets the same state as the visible sheet, since the saved picture is
        // compared with it.
        for (ScoreView* view : {&View, &Views.ScoreListViewShare}) {
            view->SetState(rules, isShort, 3, "7f3a-19c2", Record().Players, lines);
        }
    }
    // This reads the full sheet only, so it needs a Fill that was not short. A row out of range
    // throws.
    ScoreLineView& Row(int row) const { return *View.NormalSheet->ScoreLineViews.at(row); }
    std::string Cell(int row, int column) const {
        // PicturesIn looks at the cell and below it, not at its parents, so a hidden row has to be
        // ruled out here.
        return Row(row).Owner().IsActive() ? PicturesIn(Row(row).ScorePoints[column]->Owner()) : "";
    }
    void OpenFromPodium(GameCommandDTO record = Record(RoomType::singleplayer)) {
        // The places go into both sheets before the podium opens, because the tap on the podium
        // leads straight to the sheet.
        for (ScoreView* view : {&View, &Views.ScoreListViewShare}) view->SetPodium(FinalRecord(record));
        Views.Podium.SetInfo(2, record);
        Views.Podium.ShowSingleplayer();
        Player.Tap("SwitchScore");
        Player.Wait(0.5);
    }
};

TEST_F(ScoreSheetTest, HasAPictureForEveryScoreOfEveryRuleSet) {
    ScorePointView& cell = BuildScoreCell(Player.Canvas());
    for (const GameRules rules : {GameRules::Custom, GameRules::Classic, GameRules::Yard, GameRules::Negative}) {
        // Bids and tricks from 0 to the length give (length + 1) squared cells, 384 over the nine
        // lengths and 1536 over the four rule sets. The score comes from DealScore, so pictures
        // are demanded only for results that can occur.
        for (int length = 1; length <= 9; ++length) {
            for (int bid = 0; bid <= length; ++bid) {
                for (int taken = 0; taken <= length; ++taken) {
                    const int score = DealScore(rules, bid, taken, length);
                    cell.SetNormal({.Score = score, .Ordered = bid}, 0);
                    ASSERT_TRUE(cell.Order->GetSprite() && cell.Score->GetSprite()) << bid << ": " << score;
                }
            }
        }
    }
}

TEST_F(ScoreSheetTest, WritesEachKindOfCell) {
    using enum ScoreLineType;
    // Sums are written in hundreds with one decimal that is cut, not rounded: 699 becomes 6,9.
    // Only three digits fit before the comma, so 100'450 is 1004,5 and shows as 004,5. INT_MIN has
    // no positive counterpart in an int, yet must still give its digits, 836,4. A sum that is
    // neither complete nor precalculated stays blank.
    const struct {
        ScoreLineType Type;
        ScorePoint Point;
        bool Precalculate;
        const char* Pictures;
    } cases[] = {
        {Normal, {.Score = 0, .Ordered = 2, .TavikCount = 1, .Debited = true}, false, "2 shtanga delete dot"},
        {Normal, {.Score = -200, .Ordered = 1, .TavikCount = 2}, false, "1 neg_200 dot dot"},
        {Normal, {.Score = 450, .Ordered = 8, .Premium = true}, false, "8 450 premiya_galka"},
        {NormalOrders, {.Score = 50}, false, "pas"},
        {SupportingScore, {.Score = 699, .Complete = true}, false, "premiya p_6 p_zpt p_9"},
        {SupportingScore, {.Score = 690}, false, ""},
        {SupportingScore, {.Score = 690, .TakenSuccess = false}, false, "no_prem"},
        {SupportingScore, {.Score = 50}, true, "p_0 p_zpt p_5"},
        {TotalScore, {.Score = -1200, .Complete = true}, false, "minus p_1 p_2 p_zpt p_0"},
        {TotalScore, {.Score = 100'450, .Complete = true}, false, "p_0 p_0 p_4 p_zpt p_5"},
        {TotalScore, {.Score = INT_MIN, .Complete = true}, false, "minus p_8 p_3 p_6 p_zpt p_4"},
        {TotalScore, {.Score = 300}, false, ""},
    };
    // One cell serves all the cases, so each also shows that Set clears what the case before it
    // had drawn.
    ScorePointView& cell = BuildScoreCell(Player.Canvas());
    for (const auto& [type, point, precalculate, pictures] : cases) {
        cell.Set(type, point, 7, precalculate);
        EXPECT_EQ(PicturesIn(cell.Owner()), pictures);
    }
}

TEST_F(ScoreSheetTest, PutsTheLeaderLastAndTheBidsInTheFirstFreeRow) {
    // Bids can arrive before anything was filled in, and this must not fail.
    View.ShowOrders(3, {{1, 1}});  // before there is a sheet
    const std::vector<ScoreLine> lines = Deals(9);
    Fill(lines, false, GameRules::Custom);
    // The columns begin at the leader's left: with seat 3 leading they are seats 4, 1, 2 and 3.
    EXPECT_EQ(View.NormalSheet->Names[0]->Text(), "Konstantin the Great");
    EXPECT_EQ(View.NormalSheet->Names[3]->Text(), "ლევანი");
    // Row 8 holds the sums of the first eight deals, and column 0 is seat 4, which made all its
    // bids.
    EXPECT_THAT(Cell(8, 0), testing::StartsWith("premiya "));

    View.ShowOrders(3, {{4, 5}, {1, 0}, {2, 1}, {3, 2}});
    // The second set of bids must neither overwrite the first nor spill into the next row. Nine
    // deals fill rows 0 to 7 and row 9, so the bids belong in row 10, in column order: 5, 0 as
    // "pas", 1, 2.
    View.ShowOrders(3, {{4, 9}, {1, 9}, {2, 9}, {3, 9}});
    EXPECT_EQ(PicturesIn(Row(10).Owner()), "5 pas 1 2");
    EXPECT_EQ(Cell(11, 0), "");

    // The sprites themselves are compared because PicturesIn drops the variant, and a cell redrawn
    // with another variant would look the same in its text.
    const Sprite written = Row(9).ScorePoints[1]->Score->GetSprite();
    View.UpdateScoreListView(lines);
    EXPECT_EQ(Row(9).ScorePoints[1]->Score->GetSprite(), written);
    // An update without a new deal takes the bids away again.
    EXPECT_EQ(Cell(10, 0), "");
}

TEST_F(ScoreSheetTest, TheHelperPencilsInUnfinishedSums) {
    Fill(Deals(10));
    // Ten deals end in row 10, so the sums in rows 14 and 30 are still open and stay blank without
    // the helper.
    EXPECT_EQ(Cell(14, 0) + Cell(30, 0), "");

    // The table is asked for the helper again at the next update, so no new Fill is needed.
    Table.HasHelper = true;
    View.UpdateScoreListView(Deals(10));
    EXPECT_THAT(Cell(14, 0), testing::HasSubstr("p_zpt"));
    EXPECT_EQ(Cell(30, 0), Cell(14, 0));
    // Open sums are drawn at half strength, while the finished one in row 8 is at full strength.
    EXPECT_EQ(Row(30).ScorePoints[0]->Sum->num[1]->Alpha(), 0.5f);
    EXPECT_EQ(Row(8).ScorePoints[0]->Sum->num[1]->Alpha(), 1);
}

TEST_F(ScoreSheetTest, OpensWithTheDealInPlayInView) {
    // The bids stand in the row after the last deal, from the very first row with 0 deals to the
    // last deal of 24 with 23.
    for (const int deals : {0, 10, 15, 23}) {
        Fill(Deals(deals));
        View.ShowOrders(3, {{1, 2}, {2, 0}, {3, 4}, {4, 1}});
        View.Show();
        Player.Wait(0.6);
        const Rect row = View.NormalSheet->GetLastScoreLineView()->Owner().WorldRect();
        EXPECT_TRUE(View.ViewPort->WorldRect().Contains(row.Min())) << deals;
        // Being inside the view port is not enough, as the row could still lie behind the names.
        // Its upper edge may reach their lower edge at most.
        EXPECT_LE(row.Max().y, View.NormalSheet->Names[0]->Owner().WorldRect().y) << deals;
        if (deals == 15) Player.Picture("score-sheet");
        Player.Tap("ScoreList/Close");
        // The next round fills and opens the same view, so the sheet has to be gone first.
        Player.UntilGone("NormalSheet");
    }
}

TEST_F(ScoreSheetTest, SavesItsPictureAndSaysWhenItCouldNot) {
    Fill(Deals(24));
    OpenFromPodium();
    Player.Picture("score-sheet-full");

    // A failed save shows a toast and leaves the button in place, so the second tap below can try
    // again.
    Game.Device->IsGalleryFull = true;
    Player.Tap("SavePicture");
    Player.Until("Toast");
    EXPECT_FALSE(Popups().IsOpen(PopupType::SaveScoreListSuccess));

    Game.Device->IsGalleryFull = false;
    Player.Tap("SavePicture");
    Player.Wait(0.1);
    EXPECT_TRUE(Popups().IsOpen(PopupType::SaveScoreListSuccess));
    EXPECT_FALSE(Player.Sees("SavePicture"));
    EXPECT_FALSE(Player.Sees("SharedScoreList"));
    // Only the second try may leave a picture behind.
    ASSERT_EQ(Game.Device->SavedPictures.size(), 1u);
    EXPECT_THAT(Game.Device->SavedPictures[0].Path.filename().string(),
                testing::MatchesRegex("Tavik score [0-9-]{10}--[0-9-]{8}\\.png"));
}

TEST_F(ScoreSheetTest, TheSavedPictureShowsTheSheetOfTheGameThatEndedAndIsCutToItsPaper) {
    ScoreView& share = Views.ScoreListViewShare;
    // The copy is built when a finished game is first written into it.
    EXPECT_FALSE(share.NormalSheet || share.ShortSheet);
    for (const bool isShort : {false, true}) {
        Fill(Deals(isShort ? 8 : 24), isShort);
        for (ScoreView* view : {&View, &share}) view->SetPodium(FinalRecord(Record(RoomType::singleplayer)));
        const ScoreSheet& sheet = isShort ? *View.ShortSheet : *View.NormalSheet;
        const ScoreSheet& copy = isShort ? *share.ShortSheet : *share.NormalSheet;
        // The rows are compared by index below, so a difference in size has to stop the test here.
        ASSERT_EQ(copy.ScoreLineViews.size(), sheet.ScoreLineViews.size());
        for (std::size_t row = 0; row < sheet.ScoreLineViews.size(); ++row) {
            EXPECT_EQ(PicturesIn(copy.ScoreLineViews[row]->Owner()), PicturesIn(sheet.ScoreLineViews[row]->Owner()))
                << isShort << " " << row;
        }
        EXPECT_EQ(PicturesIn(*copy.Podium), PicturesIn(*sheet.Podium));
        EXPECT_EQ(copy.Names[0]->Text(), sheet.Names[0]->Text());

        View.SaveToGalery();
        Player.Wait(0.1);
        // The pictures pile up on the device over both rounds, so the newest is the last one.
        ASSERT_EQ(Game.Device->SavedPictures.size(), isShort ? 2u : 1u);
        const Picture saved = Picture::Decode(Game.Device->SavedPictures.back().Png).value();
        // As high as the camera allows, and as wide as the paper with its note of places.
        EXPECT_EQ(saved.Height(), 1600);
        // 1600 pixels for 640 units make 2.5 pixels a unit. At a scale of 0.5, paper of 980 units
        // would come out 1225 pixels wide.
        EXPECT_NEAR(saved.Width(), 1600 * 980 * copy.Owner().LocalScale().x / 640, 1) << isShort;
    }
}

TEST_F(ScoreSheetTest, SwitchesBackToAPodiumThatWasStillComingIn) {
    Fill(Deals(8, GameRules::Negative), true, GameRules::Negative);
    OpenFromPodium();
    Player.Picture("score-sheet-short");
    // In column order, seats 4, 1, 2 and 3 came in third, fourth, first and second.
    EXPECT_EQ(PicturesIn(*View.ShortSheet->Podium), "place_3 place_4 place_1 place_2");

    Player.Tap("SwitchScore");
    Player.UntilGone("ShortSheet");
    // The tap proves that the podium takes input again after it was left early.
    Player.Tap("ToMenu");
    EXPECT_EQ(Table.Exits, 1);
}

TEST_F(ScoreSheetTest, TheFeltOverThePodiumIsDrawnFromPixelsOfTheScreensOwnSize) {
    Fill(Deals(8));
    OpenFromPodium();
    const Vec2 screen = Screen::Current().Size();
    std::vector<Vec2> large;
    // Felt read back elsewhere as the podium opens is drawn once it is ready.
    for (int tries = 0; large.empty() && tries < 1000; ++tries) {
        for (const DrawList::Batch& batch : Painter::PaintFrame(App().Root(), screen).Batches) {
            if (batch.Texture && batch.Texture->Size().x >= screen.x) large.push_back(batch.Texture->Size());
        }
        if (large.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(large.empty());
    // Those of a felt that covers the screen at rest, as in the menu and on the covers, within a clear border.
    for (const Vec2 size : large)
        EXPECT_TRUE(size.x == screen.x + 2 || size.y == screen.y + 2) << size.x << "x" << size.y;
}

TEST_F(ScoreSheetTest, SeatsWithoutAPlaceGetThoseThatThePodiumGivesThem) {
    Fill(Deals(8, GameRules::Negative), true, GameRules::Negative);
    GameCommandDTO record = Record(RoomType::singleplayer);
    // Seat 2 has no place and seat 4 an impossible one. With 1 and 2 taken, seat 4 gets 3 and the
    // player gets 4.
    record.Result = {{1, 2}, {3, 1}, {4, 9}};
    ASSERT_EQ(FinalRecord(record).OwnPlace(), 4);
    OpenFromPodium(record);
    Player.Picture("score-sheet-no-place");
    // From the leader's left: seats 4, 1, 2 (the player) and 3.
    EXPECT_EQ(PicturesIn(*View.ShortSheet->Podium), "place_3 place_2 place_4 place_1");
    EXPECT_EQ(PicturesIn(*Views.ScoreListViewShare.ShortSheet->Podium), "place_3 place_2 place_4 place_1");
}

TEST_F(ScoreSheetTest, TheTutorialPagesThroughItsSlidesAndStartsOver) {
    Fill(Deals(2));
    Views.ScoreListTutorial.SetActive(true);
    View.Show();
    for (const std::string topic : {"Deals", "Taviks", "Zeros", "Premium"}) {
        Player.Wait(1.5);
        Player.Picture("score-lesson-" + topic);
        Player.Tap(topic + "/Next");
    }
    Player.Wait(1.5);
    Player.Picture("score-lesson-Sums");
    // Going back leads from the last slide to Premium, and skipping from there must close the
    // whole lesson.
    Player.Tap("Sums/Back");
    Player.Tap("Premium/Skip");
    EXPECT_FALSE(Player.Sees("Examples"));

    Player.Tap("ScoreList/Close");
    Player.Wait(0.5);
    // The lesson was left at its fourth slide, so a sheet that remembered the slide would not show
    // the first one now.
    View.Show();
    Player.Until("Lessons/Deals");
}

}  // namespace
}  // namespace tavik
