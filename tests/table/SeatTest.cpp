/*
 * Checks what a seat shows about its player: the name with the score, the badge of bid and tricks,
 * the turn timer and the speech balloon. Tests change the seat through its own calls and read the
 * labels back, while warnings and announcements are read from host.Calls. The timer tests step the
 * application by whole seconds at once, so the timer must go by the time passed and not by the
 * number of frames.
 */
#include "ViewsFixture.h"
#include "engine/draw/Label.h"
#include "table/seat/Balloons.h"
#include "table/seat/FilledTimer.h"
#include "table/seat/PlayerTrick.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SeatTest = TableViewsTest;

TEST_F(SeatTest, TheNameIsCutToNineCharactersAndIsNeverMarkup) {
    UserItem player;
    player.Username = "<b>Маргарита";
    Seat(2).SetUserInfo(player, false, false);
    // Three characters of the tag and six letters make nine. The Cyrillic letters take two bytes
    // each in UTF-8, so a cut by bytes would leave fewer of them.
    EXPECT_EQ(Seat(2).ScreenNameText->Text(), "<b>Маргар");

    host.HasBooster = true;
    Seat(2).SetScore(-350);
    EXPECT_EQ(Seat(2).ScreenNameText->Text(), "<b>Маргар -350");
}

TEST_F(SeatTest, TheBadgeComparesTheTricksWithTheBid) {
    PlayerTrick& badge = *Seat(1).Trick;
    // A zero is written as a dash and a missing bid as dots. As many tricks as were bid is green,
    // fewer is yellow, as 0 of 3, and more is red, as 2 of 1.
    const struct {
        int ordered, taken;
        const char* text;
        Color color;
    } cases[] = {{-1, 0, "... ...", badge.Green.Value},
                 {0, 0, "- -", badge.Green.Value},
                 {3, 0, "3 -", badge.Yellow.Value},
                 {1, 2, "1 2", badge.Red.Value}};
    for (const auto& [ordered, taken, text, color] : cases) {
        badge.SetTrick(ordered, taken);
        EXPECT_EQ(badge.OrderedValue->Text() + " " + badge.TakenValue->Text(), text);
        EXPECT_EQ(badge.TakenValue->GetColor(), color) << text;
    }
    EXPECT_TRUE(badge.IsOpen());
    badge.SetTrick(PlayerTrick::kNoBid, 0);
    EXPECT_FALSE(badge.IsOpen());
}

TEST_F(SeatTest, TheOwnTimerWarnsTwiceByTheWallClock) {
    Seat(1).GoHit(true, {}, {.Time = 20000, .Left = 30000, .Penalty = 10000});
    App().Step(19.8);
    EXPECT_THAT(host.Calls, IsEmpty());
    // Of the 30 seconds left at the start 10.2 remain, and 10.2 / 30 = 0.34.
    EXPECT_NEAR(Seat(1).Timer->FirstFilledImage->FillAmount(), 0.34f, 0.001f);
    // Now 20 seconds have passed and only the penalty of 10 remains, which brings the first
    // warning. The second follows within the next 3.6 seconds.
    App().Step(0.2);
    EXPECT_THAT(host.Calls, ElementsAre("your turn if needed"));
    App().Step(2.6);
    App().Step(1);
    EXPECT_THAT(host.Calls, ElementsAre("your turn if needed", "your turn"));
    App().Step(7);
    EXPECT_FALSE(Seat(1).Timer->IsRunning() || Seat(1).Timer->FirstFilledImage->IsEnabled());
}

TEST_F(SeatTest, ALongPenaltySkipsTheFirstWarningAndNoTimeLeftSkipsBoth) {
    Seat(1).GoHit(true, {}, {});
    // All the time left is penalty, so the moment of the first warning is already past and only
    // the second is heard. The call before, with no time at all, must add none.
    Seat(1).GoHit(true, {}, {.Time = 20000, .Left = 20000, .Penalty = 20000});
    App().Step(19);
    EXPECT_THAT(host.Calls, ElementsAre("your turn"));
}

TEST_F(SeatTest, ATavikLeadWithoutASuitDemandsNoCards) {
    for (const CardSuit none : {CardSuit::suit_I, CardSuit::suit_T}) {
        Seat(2).SetHit(Named("15_T", 6, TavikOption::TakeMax, none), CardSuit::suit_T, false);
        EXPECT_EQ(Seat(2).BalloonPhraseAnimator->TextMesh2->Text(), "I name no suit");
        EXPECT_THAT(host.Calls.back(), HasSubstr("P2 leads a Tavik and names no suit"));
    }
}

TEST_F(SeatTest, ATavikDemandStaysUpAndKeepsPhrasesOut) {
    BalloonPhraseAnimator& balloon = *Seat(2).BalloonPhraseAnimator;
    const CardValue tavik = Named("15_T", 6, TavikOption::TakeMax, CardSuit::suit_H);
    // With true as the last argument the demand is not announced.
    Seat(2).SetHit(tavik, CardSuit::suit_I, true);
    EXPECT_THAT(host.Calls, IsEmpty());

    // The Tavik names hearts. When hearts are also the trump, the balloon asks for trumps; when
    // suit_S is, it asks for hearts.
    Seat(2).SetHit(tavik, CardSuit::suit_H, false);
    EXPECT_EQ(balloon.TextMesh2->Text(), "Your highest trumps!");
    Seat(2).SetHit(tavik, CardSuit::suit_S, false);
    EXPECT_THAT(host.Calls.back(), HasSubstr("P2 calls for the highest hearts"));

    Seat(2).ShowBalloonPhrase("P3", "Hello");
    // Longer than an ordinary phrase lasts, which is between 4.1 and 4.3 seconds as checked below,
    // so the demand has no time limit.
    game.Run(5);
    EXPECT_TRUE(balloon.Container->IsActive());
    EXPECT_THAT(balloon.TextMesh2->Text(), HasSubstr("hearts"));

    // Takes the demand down, which makes room for the phrase that was refused before.
    Seat(2).HideBalloonPhraseIfImmutable();
    Seat(2).ShowBalloonPhrase("P3", "Hello");
    EXPECT_EQ(balloon.TextMesh1->Text() + balloon.TextMesh2->Text(), "P3: Hello");
    game.Run(4.1);
    EXPECT_TRUE(balloon.Container->IsActive());
    game.Run(0.2);
    EXPECT_FALSE(balloon.Container->IsActive());
}

}  // namespace
}  // namespace tavik
