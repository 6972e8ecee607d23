#include "ViewsFixture.h"
#include "core/device/HapticManager.h"
#include "engine/draw/CardMesh.h"
#include "table/card/CardAnimation.h"
#include "table/trick/CardsOnTable.h"
#include "table/trick/LastTrickHelper.h"

namespace tavik {
namespace {

class TrickTest : public TableViewsTest {
protected:
    // The seat comes from the card itself, so a test picks the player through the status it gives
    // to Named.
    void Play(const CardValue& card) {
        Hand(card.Seat()).SetCards({card}, CardSuit::suit_C);
        Seat(card.Seat()).SetHit(card, CardSuit::suit_C, false);
    }

    /// Led by seat 3.
    static CardList Trick() {
        // A table status is place::kTable plus the seat, so 7, 8, 5 and 6 stand for seats 3, 4, 1
        // and 2 in playing order.
        return {Named("7_H", 7), Named("K_H", 8), Named("9_H", 5), Named("15_T", 6, TavikOption::PutUnder)};
    }
};

TEST_F(TrickTest, ARestoredTrickLiesAsThePlayedOneDid) {
    const CardList trick{Named("7_H", 7), Named("K_H", 8), Named("15_T", 5, TavikOption::PutUnder)};
    std::map<std::string, Transform> played;
    for (const CardValue& card : trick) Play(card);
    game.Run(1.5);
    // The transforms are copied under the card's id, so they can still be compared after SetCards
    // has laid the trick anew.
    for (const auto& card : views.CardsOnTable->GetCards()) played[card->Value().Id] = card->Owner().ToWorld();

    // The list is out of playing order on purpose: a card matches its old place and height only if
    // its index in the list does not decide them.
    views.CardsOnTable->SetCards({trick[2], trick[0], trick[1]});
    for (const auto& card : views.CardsOnTable->GetCards()) {
        SCOPED_TRACE(card->Value().GetCode());
        const Transform &now = card->Owner().ToWorld(), &before = played.at(card->Value().Id);
        EXPECT_EQ(LiesFaceUp(*card), !card->Value().IsTavik());
        EXPECT_NEAR(now.origin.z, before.origin.z, 0.01f);
        EXPECT_LT((now.origin - before.origin).Length(), 7);
        // Two axes are compared because one alone would not show a turn about that axis.
        EXPECT_LT((now.up - before.up).Length() + (now.forward - before.forward).Length(), 0.1f);
    }
}

TEST_F(TrickTest, EveryFlightEndsFlatAtItsSeatsPlace) {
    // Often enough for both ways of throwing a card.
    for (int round = 0; round < 8; ++round) {
        // Round 0 throws the cards face down, and the seven later rounds throw them face up.
        const TavikOption option = round == 0 ? TavikOption::PutUnder : TavikOption::Play;
        for (const int seat : kSeats) Play(Named("15_T", place::kTable + seat, option));
        game.Run(1.4);
        for (const auto& card : views.CardsOnTable->GetCards()) {
            const Anchor side = host.SideOf(card->Value().Status);
            SCOPED_TRACE(kSideNames[side]);
            EXPECT_LT((card->Owner().Position() - views.CardsOnTable->Positions[side]->Position()).XY().Length(), 6.1f);
            EXPECT_EQ(LiesFaceUp(*card), option == TavikOption::Play);
            EXPECT_NEAR(card->Owner().LocalScale().x, kTableCardScale, 0.001f);
            // An exact zero is expected: a bend that merely fades towards flat would fail here.
            EXPECT_EQ(card->CardAnimation->Bend->Angle(), 0);
            EXPECT_FALSE(card->IsAnimated() || card->CardAnimation->ShadowProjector->IsActive());
        }
        // Without this, the face-down cards of round 0 would still lie there in round 1 and fail
        // its face-up check.
        views.CardsOnTable->SetDefaultState();
    }
}

TEST_F(TrickTest, ATavikCardThumpsOrRubsOnlyWithVibrationOn) {
    // Status 5 is seat 1, the player's own seat in this fixture.
    const auto playOwn = [&](TavikOption option) {
        Play(Named("15_T", 5, option));
        game.Run(1.4);
    };
    const RecordingDevice& device = *game.Device;
    playOwn(TavikOption::Play);
    playOwn(TavikOption::PutUnder);
    EXPECT_TRUE(device.Haptics.empty() && device.Vibrations.empty());

    HapticManager::SetHapticEnabled(true);
    playOwn(TavikOption::Play);
    EXPECT_THAT(device.Haptics, testing::ElementsAre(HapticPreset::HeavyImpact));
    playOwn(TavikOption::PutUnder);
    // This has to be an ASSERT, since front() and back() below are undefined on an empty list.
    ASSERT_GT(device.Vibrations.size(), 2u);
    EXPECT_NEAR(device.Vibrations.front().Amplitude, 0.153f, 0.001f);
    EXPECT_NEAR(device.Vibrations.back().Amplitude, 0.11f, 0.001f);
}

TEST_F(TrickTest, TheSweepTakesTheTrickToItsWinnerAndThenToThePool) {
    for (const Anchor winner : kSides) {
        SCOPED_TRACE(kSideNames[winner]);
        for (const CardValue& card : Trick()) Play(card);
        // A copy of the list, so the cards can be followed whatever the table itself lists once
        // the sweep has begun.
        const Cards cards = views.CardsOnTable->GetCards();
        views.CardsOnTable->GrabTrick(winner);

        game.Run(1.2);  // longer than usual, for the card put under
        // After 1.2 seconds the trick still lies spread out; at 2.75 it has reached the winner,
        // and at 2.85 it is back in the pool.
        EXPECT_GT((cards[0]->Owner().Position() - cards[2]->Owner().Position()).Length(), 140);
        game.Run(1.55);
        for (const auto& card : cards) {
            // The dot product measures the distance along the winner's outward direction, so one
            // check serves all four sides.
            EXPECT_GT(Dot(card->Owner().Position(), WithZ(kOutward[winner])), IsSideways(winner) ? 640 : 395);
            // The sweep has turned the cards over: the Tavik card, played face down, now shows its
            // face and the others their backs.
            EXPECT_EQ(LiesFaceUp(*card), card->Value().IsTavik());
        }
        game.Run(0.1);
        EXPECT_EQ(CardsInUse(), 0);
    }
}

TEST_F(TrickTest, TheNextTrickFadesTheLastOneAndAReusedCardIsOpaque) {
    for (const CardValue& card : Trick()) Play(card);
    const Ref<Card> swept = views.CardsOnTable->GetCards().front();
    views.CardsOnTable->GrabTrick(Anchor::Top);
    Play(Named("A_S", 7));
    game.Run(1);
    EXPECT_FLOAT_EQ(swept->DoubleSidedBodyMeshRenderer->Alpha(), 0.15f);

    game.Run(2);
    // The check of the alpha means something only if the pool hands out the very card that was
    // faded, so the test stops here otherwise.
    ASSERT_EQ(&Card::Take(), swept.Get());
    // These frames give a leftover fade the chance to lower the alpha again.
    game.Run(0.05);
    EXPECT_EQ(swept->DoubleSidedBodyMeshRenderer->Alpha(), 1);
}

TEST_F(TrickTest, ThePeekTurnsBackFromWhereItIs) {
    LastTrickHelper& peek = *views.LastTrickHelper;
    peek.Show();
    EXPECT_FALSE(peek.Mover->IsActive()) << "nothing to show yet";

    peek.SetCards(Trick(), Anchor::Left);
    peek.Show();
    game.Run(0.12);
    // Hidden after 0.12 seconds, before the peek has fully opened, so the way back is short: the
    // lock still holds after 0.08 seconds and is gone after 0.16.
    peek.Hide();
    game.Run(0.08);
    EXPECT_TRUE(peek.GamePlayLockCollider->IsActive());
    game.Run(0.08);
    EXPECT_FALSE(peek.GamePlayLockCollider->IsActive());

    peek.Show();
    game.Run(0.3);
    EXPECT_EQ(peek.Mover->Position(), (Vec3{0, 0, -500}));
    EXPECT_EQ(CardsInUse(), 4);
    peek.SetCards(Trick(), Anchor::Top);
    peek.Hide();
    // No time runs between Hide and this check, so the blackout must be gone at once and not fade
    // out.
    EXPECT_FALSE(peek.Blackout->Owner().IsActive()) << "the next trick has closed the peek";
    peek.SetDefaultState();
    EXPECT_EQ(CardsInUse(), 0);
}

}  // namespace
}  // namespace tavik
