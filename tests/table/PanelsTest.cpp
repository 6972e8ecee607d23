/*
 * Builds the table's panels and the trump marker without a real game behind them, and checks what
 * they show and what they report. A test calls a panel directly and reads its widgets; where
 * something fades or flies, the game is run for a time first. Several tests use one panel for a
 * number of cases in a row, so they also check that nothing of the last case remains.
 */
#include <set>

#include "ViewsFixture.h"
#include "engine/Localization.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "table/Sides.h"
#include "table/deck/Deck.h"
#include "table/panels/DistributionPanel.h"
#include "table/panels/LonelyTrump.h"
#include "table/panels/OrderPanel.h"
#include "table/panels/PickTrumpSuitPanel.h"

namespace tavik {
namespace {

using enum CardSuit;
using testing::ElementsAre;

class PanelsTest : public TableViewsTest {
protected:
    Node& canvas = host.Owner().AddChild("Panels").Add<Canvas>(1).Owner();
};

TEST_F(PanelsTest, OnlyTheBidsOnOfferReact) {
    OrderPanel& panel = BuildOrderPanel(canvas);
    // Spells the panel's state as text: "01x3" means that the bids 0, 1 and 3 react and that 2 is
    // crossed out.
    const auto reacting = [&](int length, std::vector<int> available, int tutorialOrder) {
        panel.Show(length, available, "P1", tutorialOrder);
        std::string bids;
        for (std::size_t bid = 0; bid < panel.Buttons.size(); ++bid) {
            if (panel.Buttons[bid]->IsEnabled() && panel.Buttons[bid]->IsInteractable()) bids += std::to_string(bid);
            if (panel.StopCircles[bid]->IsActive()) bids += "x";
        }
        return bids;
    };
    EXPECT_EQ(reacting(3, {0, 1, 3}, OrderPanel::kNoTutorial), "01x3");
    // In the tutorial only the wanted bid reacts, but the others are on offer and so get no cross.
    // The cross from the case before must be gone as well.
    EXPECT_EQ(reacting(3, {0, 1, 2, 3}, 2), "2");
    EXPECT_EQ(reacting(4, {0, 1, 2, 3, 4}, OrderPanel::kNoTutorial), "01234");
}

TEST_F(PanelsTest, ChancePicksAnySuitOrNoTrumps) {
    PickTrumpSuitPanel& panel = BuildPickTrumpSuitPanel(canvas);
    std::set<CardSuit> picked;
    panel.Picked.Subscribe(host, [&](CardSuit suit) { picked.insert(suit); });
    // suit_I asks for a pick by chance. If the five results are equally likely, 100 picks miss a
    // given one with a chance of 0.8^100, about 2 in 10 billion. The set sorts them, so the order
    // expected below is that of the enum.
    for (int i = 0; i < 100; ++i) panel.PickTrumpSuit(suit_I);
    EXPECT_THAT(picked, ElementsAre(suit_C, suit_S, suit_D, suit_H, suit_T));
}

TEST_F(PanelsTest, TheTrumpMarkerFliesInOnceAndLeavesAfterTheLastTrick) {
    const Node& place = *views.Deck->TablePosition;
    LonelyTrump& marker = BuildLonelyTrump(host.Owner(), *views.Deck->TablePosition);
    const auto distance = [&] { return (marker.Container->Position() - place.Position()).Length(); };

    marker.PlayAnimationShow(suit_H, Anchor::Left);
    EXPECT_LT(marker.Container->Position().x, -600);
    game.Run(0.5);
    // The marker is already showing, so this call must change nothing, and the sprite stays that
    // of the first suit.
    marker.PlayAnimationShow(suit_S, Anchor::Top);
    EXPECT_EQ(marker.Renderer->GetSprite().Name(), "suit_H");

    marker.PlayAnimationHide();
    // The marker stays in its place at first: it is still there 2.3 seconds after the call, and
    // 0.6 later it has left upwards.
    game.Run(2.3);
    EXPECT_LT(distance(), 0.01f);
    game.Run(0.6);
    EXPECT_GT(marker.Container->Position().y, 380);
}

TEST_F(PanelsTest, TheTrumpMarkerTurnsUprightOnItsWayFromThePicker) {
    LonelyTrump& marker = BuildLonelyTrump(host.Owner(), *views.Deck->TablePosition);
    // Read part of the way in, in 0 to 360: the top seat's marker turns anticlockwise, through three quarters.
    const struct {
        Anchor side;
        float least, most;
    } cases[] = {{Anchor::Left, 270, 360}, {Anchor::Top, 180, 360}, {Anchor::Right, 0, 90}};
    for (const auto& [side, least, most] : cases) {
        // A marker that is showing ignores another show, so it has to be reset before each side.
        marker.SetDefaultState();
        marker.PlayAnimationShow(suit_H, side);
        game.Run(0.1);
        const float angle = marker.Container->EulerAngles().z;
        EXPECT_GT(angle, least) << kSideNames[side];
        EXPECT_LT(angle, most) << kSideNames[side];
        game.Run(0.4);
        // Upright may read as 0 or as almost 360; the signed difference is near 0 for both.
        EXPECT_NEAR(DeltaAngle(marker.Container->EulerAngles().z, 0), 0, 0.01f) << kSideNames[side];
    }
}

TEST_F(PanelsTest, TheGapBetweenBidsAndTricksShowsOnlyOnceAllHaveBid) {
    DistributionPanel& panel = BuildDistributionPanel(canvas);
    const auto gap = [&](int ordered) {
        panel.SetDistributionLenght(9, ordered);
        game.Run(0.3);
        return panel.DifferenceValue->Alpha() > 0 ? panel.DifferenceLabel->Text() + panel.DifferenceValue->Text() : "";
    };
    // Of 9 tricks, 7 bid leaves 2 over and 11 bid is 2 too many: the number is the same, and only
    // the label tells the cases apart.
    EXPECT_EQ(gap(7), Translate("GamePlay/Table/ShoveTrick") + "2");
    EXPECT_EQ(gap(11), Translate("GamePlay/Table/SubtractedTrick") + "2");
    EXPECT_EQ(gap(DistributionPanel::kNoBids), "");
}

}  // namespace
}  // namespace tavik
