/*
 * Checks how a hand lays out, sorts, dims and gathers its cards, and what pulling one with the
 * pointer does. The row layout is tested as plain functions. The other tests share a fixture that
 * gives seat 1 four cards; GoHit names the playable ones, pointer events drag a card, and
 * host.Calls shows whether anything was played. Time has to be run before positions are compared,
 * since the cards move by animation.
 */
#include "ViewsFixture.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/draw/CardMesh.h"
#include "table/card/CardAnimation.h"
#include "table/card/CardsInputSystem.h"
#include "table/trick/CardsOnTable.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;
using enum CardSuit;

std::vector<float> Offsets(const std::vector<RowPlace>& row) {
    std::vector<float> offsets;
    for (const RowPlace& place : row) offsets.push_back(place.Offset);
    return offsets;
}

TEST(HandRow, FitsTheCardsToTheRoom) {
    // The groups hold 3, 2, 2 and 2 cards: five steps inside groups and three between them. In a
    // room of 800 these are 47 and 105, a span of 5 * 47 + 3 * 105 = 550, or 275 to each side. A
    // room of 565 leaves a span of 465, so the inner steps shrink to (465 - 315) / 5 = 30. A room
    // of 300 leaves 200, less than the three gaps need, so all eight steps become 25.
    const std::vector nine{suit_H, suit_H, suit_H, suit_D, suit_D, suit_C, suit_C, suit_S, suit_S};
    // Three flat cards stand 105 apart, and the gap after the last one counts too: the row is 315
    // wide and begins at -157.5 + 50 = -107.5. Eight would need 840 of the 800, so they get 100
    // each.
    const struct {
        const char* name;
        std::vector<RowPlace> row;
        std::vector<float> offsets;
    } cases[] = {
        {"flat, apart", FlatRow(3, 100, 800), {-107.5f, -2.5f, 102.5f}},
        {"flat, spread", FlatRow(8, 100, 800), {-350, -250, -150, -50, 50, 150, 250, 350}},
        {"groups, centred", GroupedRow(nine, 100, 800), {-275, -228, -181, -76, -29, 76, 123, 228, 275}},
        {"groups, filling",
         GroupedRow(nine, 100, 565),
         {-232.5f, -202.5f, -172.5f, -67.5f, -37.5f, 67.5f, 97.5f, 202.5f, 232.5f}},
        {"groups, crowded", GroupedRow(nine, 100, 300), {-100, -75, -50, -25, 0, 25, 50, 75, 100}},
        {"one card", GroupedRow(std::vector{suit_T}, 100, 800), {0}},
    };
    for (const auto& [name, row, offsets] : cases)
        EXPECT_THAT(Offsets(row), Pointwise(FloatNear(0.01f), offsets)) << name;

    // Card 3 starts the second group. It stands 105 from the card before it in the wide row, clear
    // of a width of 100, but only 25 in the crowded one.
    EXPECT_FALSE(GroupedRow(nine, 100, 800)[3].Overlaps);
    EXPECT_TRUE(GroupedRow(nine, 100, 300)[3].Overlaps);
}

class HandTest : public TableViewsTest {
protected:
    using Kind = InputEvent::Kind;

    // The hand sorts what it is given, and Own counts in the sorted order: 0 is 15_T, 1 is 9_C, 2
    // is K_H and 3 is 7_S.
    HandTest() { Hand(1).SetCards({Named("7_S"), Named("15_T"), Named("K_H"), Named("9_C")}, suit_C); }

    Card& Own(int index) { return *Hand(1).GetCards().at(index); }

    // Presses off the card's centre, moves by `height` and returns where the pointer is, still
    // held down, so that the caller decides how the drag ends.
    Vec2 Pull(Card& card, float height) {
        const Vec2 grip = card.Owner().Position().XY() + Vec2{-30, 40};
        Pointer(Kind::PointerDown, grip);
        Pointer(Kind::PointerMove, grip + Vec2{0, height});
        return grip + Vec2{0, height};
    }
    void PullAndLetGo(Card& card, float height) {
        Pointer(Kind::PointerUp, Pull(card, height));
        game.Run(0.5);
    }
};

TEST_F(HandTest, SortsAsThePlayerPrefersAndLosesNoCard) {
    EXPECT_THAT(Codes(Hand(1).GetCards()),
                ElementsAre("rank_15 suit_T color_1", "rank_9 suit_C", "rank_K suit_H", "rank_7 suit_S"));

    CardValue hidden = Named("A_D");
    // A hidden card has no suit to sort by, yet it must stay in the hand; it comes first, as
    // rank_I suit_I.
    hidden.HideFace();
    Managers::Preferences().SetCardsSorting(1);
    Hand(1).SetCards({Named("7_S"), hidden, Named("K_H")}, suit_C);
    EXPECT_THAT(Codes(Hand(1).GetCards()), ElementsAre("rank_I suit_I", "rank_7 suit_S", "rank_K suit_H"));
}

TEST_F(HandTest, OnlyAPlayableCardPulledClearOfTheHandIsPlayed) {
    Hand(1).GoHit({Named("K_H")});
    const Vec3 home = Own(2).Owner().Position();

    // Card 3 is pulled far enough but is not playable; card 2 is playable but is not pulled far
    // enough. The border lies between the 70 here and the 75 that plays it below.
    PullAndLetGo(Own(3), 150);
    PullAndLetGo(Own(2), 70);
    EXPECT_THAT(host.Calls, IsEmpty());
    EXPECT_LT((Own(2).Owner().Position() - home).Length(), 0.01f);

    const Vec2 below = Pull(Own(2), -30);
    EXPECT_NEAR(Own(2).Owner().Position().y, home.y, 0.01f);
    Pointer(Kind::PointerUp, below);
    game.Run(0.5);

    PullAndLetGo(Own(2), 75);
    EXPECT_THAT(host.Calls, ElementsAre("hit rank_K suit_H"));
    EXPECT_EQ(Hand(1).CardsCount(), 3);
    EXPECT_EQ(views.CardsOnTable->CardsCount(), 1);
}

TEST_F(HandTest, ATavikCardOpensItsOptionsOnce) {
    Hand(1).GoHit({Named("15_T")});
    PullAndLetGo(Own(0), 150);
    // The card is already waiting for its options, so a second pull must not ask for them again.
    PullAndLetGo(Own(0), 20);
    EXPECT_THAT(host.Calls, ElementsAre("options"));
}

TEST_F(HandTest, ATavikCardSentBackEasesUprightIntoItsPlace) {
    Card& tavik = Own(0);
    const Vec3 home = tavik.Owner().Position();
    // The signed difference from 0, so that a tilt slightly below zero does not read as almost
    // 360.
    const auto tilt = [&] { return DeltaAngle(0, tavik.Owner().EulerAngles().x); };
    Hand(1).GoHit({Named("15_T")});
    PullAndLetGo(tavik, 150);
    ASSERT_THAT(host.Calls, ElementsAre("options"));
    const float pulled = tilt();
    ASSERT_GT(pulled, 5);

    // Back from the option panel, as the controller does it.
    Hand(1).SetValidCard(tavik.Value());
    Hand(1).RebulidCards(true);
    game.Run(0.1);
    // Partly tilted after 0.1 seconds: a card that snapped upright at once, or that had not begun
    // to turn, would fail one of these two checks.
    EXPECT_GT(tilt(), 0.05f * pulled);
    EXPECT_LT(tilt(), 0.95f * pulled);
    EXPECT_GT((tavik.Owner().Position() - home).Length(), 1);

    game.Run(0.25);
    EXPECT_NEAR(tilt(), 0, 0.01f);
    EXPECT_LT((tavik.Owner().Position() - home).Length(), 0.01f);
    EXPECT_FLOAT_EQ(tavik.Owner().LocalScale().x, Hand(1).CardsScale);
    EXPECT_EQ(tavik.CardAnimation->CurrentMeshState(), CardAnimation::MeshState::DoubleSided);
    EXPECT_EQ(tavik.CardAnimation->Bend->Angle(), 0);
    EXPECT_TRUE(tavik.IsValid() && LiesFaceUp(tavik));
}

TEST_F(HandTest, ADragThatIsInterruptedPlaysNothing) {
    Hand(1).GoHit({Named("K_H")});
    const Vec3 home = Own(2).Owner().Position();
    Vec2 pointer = Pull(Own(2), 150);
    views.CardsInput->SetEnabled(false);
    // The release comes while the input is off, so switching it off must itself end the drag and
    // send the card home.
    Pointer(Kind::PointerUp, pointer);
    views.CardsInput->SetEnabled(true);
    game.Run(0.5);
    EXPECT_LT((Own(2).Owner().Position() - home).Length(), 0.01f);

    // The card under the pointer goes back to the pool, and comes out again as another.
    pointer = Pull(Own(2), 150);
    const CardList others{Named("6_H"), Named("7_H"), Named("8_H"), Named("9_H")};
    Hand(1).SetCards(others, suit_C);
    // All the new cards are playable, so if the old drag still held a reused card, the release far
    // above the hand would play it.
    Hand(1).GoHit(others);
    Pointer(Kind::PointerMove, pointer + Vec2{0, 100});
    Pointer(Kind::PointerUp, pointer + Vec2{0, 200});
    EXPECT_THAT(host.Calls, IsEmpty());
}

TEST_F(HandTest, TheBoosterDimsTheCardsThatMayNotBePlayed) {
    const auto brightness = [&](int index) { return Own(index).DoubleSidedBodyMeshRenderer->FaceBrightness(); };
    Hand(1).GoHit({Named("K_H")});
    // Without the booster nothing dims, even after a full second. With it the dimming starts only
    // after a delay: no change at 0.35 seconds, done by 0.55.
    game.Run(1);
    EXPECT_EQ(brightness(0), 1);

    host.HasBooster = true;
    Hand(1).GoHit({Named("K_H")});
    game.Run(0.35);
    EXPECT_EQ(brightness(0), 1);
    game.Run(0.2);
    EXPECT_FLOAT_EQ(brightness(0), 100.0f / 150);
    EXPECT_EQ(brightness(2), 1);

    Hand(1).SetHit(Named("K_H"), Anchor::Bot);
    game.Run(0.2);
    EXPECT_EQ(brightness(0), 1);
}

TEST_F(HandTest, ACardPressedBeforeItsTurnIsPickedUpWhereItLies) {
    const Vec3 home = Own(2).Owner().Position();
    const Vec2 pointer = Pull(Own(2), 200);
    // The card becomes playable while the pointer already holds it 200 above its place. It must
    // not jump there, and a release without a further move plays nothing.
    Hand(1).GoHit({Named("K_H")});
    game.Run(0.1);
    EXPECT_LT((Own(2).Owner().Position() - home).Length(), 0.01f);
    Pointer(Kind::PointerUp, pointer);
    EXPECT_THAT(host.Calls, IsEmpty());
}

TEST_F(HandTest, DealtCardsWaitForTheGatheringAndKeepATurnThatBeganMeanwhile) {
    Card& dealt = Card::Take();
    dealt.SetValue(Named("A_D"));
    Hand(1).ReceiveDistributedCard(dealt, Anchor::Top, 0, 0);
    Hand(1).RebulidCards(true);  // as a change of the sorting does
    game.Run(0.7);
    // Until the gathering a dealt card lies face down at the distribution point; the rebuild above
    // must not draw it into the row.
    EXPECT_FALSE(LiesFaceUp(dealt));
    EXPECT_LT((dealt.Owner().Position() - Hand(1).DistributionDestination->Position()).Length(), 35);

    Hand(1).GrabDistributedCards(suit_C);
    // The turn begins while the cards are still being gathered, and the mark it puts on the
    // playable card must survive that animation.
    Hand(1).GoHit({Named("A_D")});
    game.Run(1.6);
    EXPECT_TRUE(LiesFaceUp(dealt) && dealt.IsValid());
    EXPECT_NEAR(dealt.Owner().Position().y, Hand(1).CardsCenter->Position().y, 0.01f);
}

TEST_F(HandTest, ACardDealtTwiceGoesBackToThePool) {
    Card& twin = Card::Take();
    twin.SetValue(Named("K_H"));
    Hand(1).ReceiveDistributedCard(twin, Anchor::Top, 0, 0);
    // The four cards of the hand alone; the twin would make five if it were kept.
    EXPECT_EQ(CardsInUse(), 4);
    EXPECT_TRUE(game.Log.Contains("card already exists in hand rank_K suit_H"));
}

TEST_F(HandTest, TheTutorialPointsAtItsCardUnlessThatIsPlayedFirst) {
    Hand(1).SetTutorialCard(Named("9_C"));
    game.Run(0.6);
    EXPECT_TRUE(Own(1).IsValid() && !Own(0).IsValid());
    EXPECT_TRUE(Hand(1).TutorialHand->IsActive());
    EXPECT_NEAR(Hand(1).TutorialHand->Position().x, Own(1).Owner().Position().x, 0.01f);

    Hand(1).SetTutorialCard(Named("7_S"));
    // Played before the hint has appeared. The wait of 0.6 seconds was enough to show it above, so
    // here it must have been called off.
    Hand(1).SetHit(Named("7_S"), Anchor::Bot);
    game.Run(0.6);
    EXPECT_FALSE(Hand(1).TutorialHand->IsActive());
}

}  // namespace
}  // namespace tavik
