/*
 * Runs deals, restored deals and the draw for the first ace through the deck view, and checks
 * where the cards end up and what is reported. Each test starts one of these, advances the game by
 * a set time and reads host.Calls, where the reports gather in order. The run times are sums of
 * animation parts, so a change in the pacing of the deal moves the moments at which these checks
 * must be made.
 */
#include "table/deck/Deck.h"

#include "ViewsFixture.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/draw/Label.h"
#include "engine/draw/Screen.h"
#include "table/deck/DistributionOnAce.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DeckTest : public TableViewsTest {
protected:
    /// `count` cards from the `first` of a fresh deck, to the seats in turn.
    static CardList Hands(int first, int count) {
        const CardList deck = GameHelper::GetDeck(GameRules::Yard);
        CardList hands(deck.begin() + first, deck.begin() + first + count);
        // Status carries the seat that the card goes to, so with four seats the fifth card belongs
        // to the same seat as the first. The seat that is dealt to first depends on the dealer,
        // not on this order.
        for (int i = 0; i < count; ++i) hands[i].Status = WrapSeat(i + 1);
        return hands;
    }
};

TEST_F(DeckTest, DealsFromTheSeatAfterTheDealerAndLaysTheTrumpOnTheTable) {
    const CardValue trump = Hands(30, 1)[0];
    views.Deck->DistributionStart(38, Hands(0, 8), trump.Suit, trump, 2, Anchor::Left);

    // The dealer is seat 2, so seat 3 gets the first card. Seat 4 gets the next one a step of 0.2
    // later, and that card must still be in flight.
    game.Run(0.68 + 0.66);
    EXPECT_FALSE(Hand(3).GetCards().at(0)->IsAnimated()) << "the first card has landed";
    EXPECT_TRUE(Hand(4).GetCards().at(0)->IsAnimated());

    // Together with the run above this makes 0.68 + 8 * 0.2 + 1.7 = 3.98 seconds, just short of
    // the grab, which must come within the next 0.2.
    game.Run(8 * 0.2 - 0.66 + 1.7);
    EXPECT_THAT(host.Calls, IsEmpty());
    game.Run(0.2);
    EXPECT_THAT(host.Calls, ElementsAre("grab"));
    game.Run(1.6);
    EXPECT_THAT(host.Calls, ElementsAre("grab", "done"));

    const Card& top = *views.Deck->GetCards().back();
    EXPECT_TRUE(top.Is(trump) && LiesFaceUp(top));
    EXPECT_GT(top.Owner().ToWorld().up.y, 0.5f) << "upright";
    EXPECT_LT((top.Owner().Position() - views.Deck->TablePosition->Position()).XY().Length(), 30);
    for (const int seat : kSeats) {
        ASSERT_EQ(Hand(seat).CardsCount(), 2);
        for (const auto& card : Hand(seat).GetCards()) {
            EXPECT_EQ(card->Value().Status, seat);
            EXPECT_LT((card->Owner().Position() - Hand(seat).CardsCenter->Position()).XY().Length(), 60);
        }
    }
}

TEST_F(DeckTest, ASplitDealPausesForThePick) {
    // Twelve cards are three for each seat. No trump is given yet, so the deal stops at the pick
    // and reports neither "grab" nor "done".
    views.Deck->DistributionStart(36, Hands(0, 12), CardSuit::suit_I, {}, 4, Anchor::Right);
    game.Run(0.68 + 12 * 0.2 + 3.3);
    EXPECT_THAT(host.Calls, ElementsAre("picker grabs", "pick"));
    EXPECT_TRUE(Hand(1).GetCards().at(0)->IsOpened());
    EXPECT_FALSE(Hand(2).GetCards().at(0)->IsOpened());

    views.Deck->DistributionContinue(Hands(12, 24), CardSuit::suit_H);
    game.Run(0.75 + 24 * 0.2 + 1.3);
    // After a split deal "done" comes before "grab", the reverse of a whole deal. The 12 and 24
    // cards add up to nine for each seat.
    EXPECT_THAT(host.Calls, ElementsAre("picker grabs", "pick", "done", "grab"));
    for (const int seat : kSeats) EXPECT_EQ(Hand(seat).CardsCount(), 9);
}

TEST_F(DeckTest, ASplitDealRestoredAfterAWholeOneForgetsTheOldTrump) {
    views.Deck->SetCards(6, CardSuit::suit_H, Named("7_H"), false, 0, Anchor::Bot);
    views.Deck->SetCards(26, CardSuit::suit_I, {}, true, 3, Anchor::Top);
    // Counted after both calls, so cards left over from the first state would raise the number.
    EXPECT_EQ(CardsInUse(), 24);

    views.Deck->DistributionContinue(Hands(12, 24), CardSuit::suit_C);
    game.Run(7);
    EXPECT_THAT(host.Calls, ElementsAre("done", "grab"));
}

TEST_F(DeckTest, MoreCardsThanTheDeckHoldsAreLoggedAndTheDealStillEnds) {
    // The deck is given 4 cards but has 8 to deal, so it runs out halfway; both reports must come
    // all the same, or the game would wait for them.
    views.Deck->DistributionStart(4, Hands(0, 8), CardSuit::suit_H, Named("A_H"), 4, Anchor::Right);
    game.Run(6);
    EXPECT_TRUE(game.Log.Contains("no card left to deal"));
    EXPECT_THAT(host.Calls, ElementsAre("grab", "done"));
}

TEST_F(DeckTest, AResetInMidDealReturnsEveryCardAndReportsNothing) {
    views.Deck->DistributionStart(38, Hands(0, 20), CardSuit::suit_H, Named("A_H"), 1, Anchor::Bot);
    // Twenty cards at 0.2 seconds each take longer than this, so the reset falls in the middle of
    // the deal. The later run of 7 seconds would bring out any report still pending.
    game.Run(2);
    views.Deck->SetDefaultState();
    for (const int seat : kSeats) Seat(seat).SetDefaultState();
    game.Run(7);
    EXPECT_EQ(CardsInUse(), 0);
    EXPECT_THAT(host.Calls, IsEmpty());
}

TEST_F(DeckTest, TheDrawStopsAtTheFirstAce) {
    views.Deck->RunDistributionOnAce(38, {Named("7_H", 6), Named("A_S", 7), Named("9_C", 8)}, Named("K_D", 14));
    game.Run(5.2);
    // A reference to the view's own list, so the last check of this test sees it emptied. The
    // separate king comes first, then the list up to and including the ace; the nine is never
    // drawn.
    const Cards& drawn = views.DistributionOnAce->GetCards();
    EXPECT_THAT(Codes(drawn), ElementsAre("rank_K suit_D", "rank_7 suit_H", "rank_A suit_S"));
    for (const auto& card : drawn) EXPECT_TRUE(LiesFaceUp(*card));
    EXPECT_GT(drawn.back()->Owner().Position().y, 100) << "at seat 3";
    EXPECT_EQ(host.Calls.back(), "P1 deals until an ace turns up");

    game.Run(2.35);
    EXPECT_NE(host.Calls.back(), "next deal");
    game.Run(0.2);
    EXPECT_EQ(host.Calls.back(), "next deal");
    EXPECT_THAT(drawn, IsEmpty());
}

TEST_F(DeckTest, TheDrawLeavesAcrossTheMiddleOfAScreenWithANotch) {
    // The safe area is 2172 wide and starts at 264, so its middle is at 264 + 1086 = 1350, which
    // is 132 pixels right of the screen's middle at 1218.
    Screen::Current().SetSize({2436, 1125}, {264, 0, 2172, 1125});
    const float centre = CameraScaler::SafeCenter();
    // With a centre of 0 the checks below would pass without any sideways move.
    ASSERT_GT(centre, 50);

    views.Deck->RunDistributionOnAce(38, {Named("7_H", 6), Named("A_S", 7)}, Named("K_D", 14));
    game.Run(5.7);
    const Node& cards = views.DistributionOnAce->Owner();
    const Node& deck = views.Deck->Owner();
    const float cardsFrom = cards.Position().x, deckFrom = deck.Position().x;
    game.Run(1.8);
    EXPECT_NEAR(cards.Position().x, cardsFrom + centre, 0.01f);
    EXPECT_NEAR(deck.Position().x, deckFrom + centre, 0.01f);
    EXPECT_GT(cards.Position().y, 640) << "off the top, where the ace went";
}

TEST_F(DeckTest, TheDealerOfTheDrawIsNamedAsWritten) {
    UserItem dealer;
    dealer.Username = "<b>Tom</b> & Co";
    Seat(1).SetUserInfo(dealer, true, true);
    views.Deck->RunDistributionOnAce(38, {Named("A_S", 6)}, Named("K_D", 14));
    game.Run(3.1);
    // The report is rich text, so the name must be escaped in it. Reading it back through a label
    // gives the name as typed only if its tags and ampersand were not taken for markup.
    Label& line = App().Root().AddChild("Line").Add<Label>();
    line.SetRichText(host.Calls.back());
    EXPECT_EQ(line.Text(), "<b>Tom</b> & Co deals until an ace turns up");
}

TEST_F(DeckTest, ADrawWithoutCardsAsksForTheDealAtOnce) {
    views.Deck->RunDistributionOnAce(38, {}, {});
    // No time is run here: the report has to come from within the call itself.
    EXPECT_THAT(host.Calls, ElementsAre("next deal"));
}

}  // namespace
}  // namespace tavik
