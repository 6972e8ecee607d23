/*
 * Builds the node tree that shows the seats and the cards, and returns references to its parts.
 * BuildTableViews first makes three children of the scene: a canvas under the cards, a canvas over
 * them, and a plain world node for the cards themselves. A helper then builds each card holder and
 * fills in the references it works with. The order of the calls matters: the trick needs the
 * sweep, the deck needs the draw, and each hand is given the trick.
 */
#include "table/TableViews.h"

#include "core/ui/screen/CameraScaler.h"
#include "engine/Node.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Shape.h"
#include "engine/input/PointerHandler.h"
#include "table/card/CardLayout.h"
#include "table/card/CardsInputSystem.h"
#include "table/card/ProjectedShadow.h"
#include "table/deck/Deck.h"
#include "table/deck/DeckAnimation.h"
#include "table/deck/DeckShadowStay.h"
#include "table/deck/DistributionOnAce.h"
#include "table/seat/PlayerHand.h"
#include "table/seat/PlayerView.h"
#include "table/seat/PlayerViewLayout.h"
#include "table/trick/CardsOnTable.h"
#include "table/trick/LastTrick.h"
#include "table/trick/LastTrickHelper.h"

namespace tavik {
namespace {

// In world units.

/// How far from the middle each seat's card of a trick lies. The sweep swings them round the middle onto one another.
constexpr float kTrickRadius = 78;
/// As large as fits above the status line.
constexpr float kPeekScale = 1.32f;
constexpr float kPeekMargin = 240;
// Between the table's depth, near 0, and that of the peeked cards, so the blackout covers the
// table but not the cards shown over it.
constexpr float kPeekBlackoutDepth = -450;
constexpr float kPeekDepth = -500;

// Offsets from the middle of the draw: bottom, left, top, right, with y growing upwards.
constexpr BySide<Vec2> kDrawPiles{{0, -156}, {-200, 0}, {0, 156}, {200, 0}};
/// The draw lies above the middle, clear of the status line.
constexpr float kDrawLift = 38;

/// From the top right corner of the screen.
constexpr Vec2 kDeckInset{150, 104};
constexpr float kDeckDepth = 30;

// Returns the inner area, not the canvas, so that whatever a caller adds keeps within the safe
// area of the screen.
Node& BuildLayer(Node& scene, std::string name, int order) {
    Node& canvas = scene.AddChild(std::move(name));
    canvas.Add<Canvas>(order);
    Node& area = canvas.AddChild("SafeArea").Stretch();
    area.Add<ApplySafeArea>();
    return area;
}

/// Four places round the middle of `parent`; a card lies along the way it came.
BySide<Ref<Node>> BuildTrickPlaces(Node& parent) {
    BySide<Ref<Node>> places;
    for (const Anchor side : kSides) {
        // Only the sideways places take the angle of their side. The top place stays at 0 like the
        // bottom one.
        places[side] = parent.AddChild(kSideNames[side])
                           .SetLocalPosition(WithZ(kOutward[side] * kTrickRadius))
                           .SetLocalEulerAngles({0, 0, IsSideways(side) ? kSideAngle[side] : 0});
    }
    return places;
}

LastTrick& BuildSweep(Node& world) {
    Node& node = world.AddChild("LastTrick");
    // Each animation gets a child node of its own and is initialised before the sweep receives it.
    const auto animator = [&](std::string name) -> TableAnimation& {
        auto& animation = node.AddChild(std::move(name)).Add<TableAnimation>();
        animation.Init();
        return animation;
    };
    auto& sweep = node.Add<LastTrick>();
    sweep.TableAnimation1 = animator("Sweep1");
    sweep.TableAnimation2 = animator("Sweep2");
    return sweep;
}

// The sweep must already exist, as the trick keeps a reference to it.
CardsOnTable& BuildTrick(Node& world, LastTrick& sweep) {
    auto& trick = world.AddChild("Trick").Add<CardsOnTable>();
    trick.Positions = BuildTrickPlaces(trick.Owner());
    trick.Sweep = sweep;
    return trick;
}

LastTrickHelper& BuildPeek(Node& world, Node& overlay) {
    Node& node = world.AddChild("Peek");
    auto& peek = node.Add<LastTrickHelper>();
    // Large enough for the world at any shape of the screen.
    const Vec2 widest{Screen::kTableUnits.y * Screen::kWidest, Screen::kTableUnits.x / Screen::kNarrowest};
    // The width is the table's height at the widest ratio and the height is its width at the
    // narrowest, so one size covers both extremes.
    Node& blackout = node.AddChild("Blackout").SetSize(widest);
    // Starts fully transparent.
    peek.Blackout = blackout.SetLocalPosition({0, 0, kPeekBlackoutDepth}).Add<Shape>(kClear);
    peek.Mover = node.AddChild("Mover").SetLocalScale(kPeekScale);
    // The places are children of the mover, so they travel and scale with it: at 1.32 the radius
    // of 78 becomes about 103 units.
    peek.Positions = BuildTrickPlaces(*peek.Mover);
    // These stops hang from the peek's own node, not from the mover, and so stay where they are
    // while the mover travels between them.
    for (const Anchor side : kSides) {
        peek.MoverPositions[side] = AnchorBeyondEdge(node.AddChild(kSideNames[side]), side, kPeekMargin, kPeekDepth);
    }
    // The lock belongs to the canvas over the cards and fills it, so that its blocker lies above
    // everything that can be played.
    peek.GamePlayLockCollider = overlay.AddChild("PeekLock").Stretch();
    peek.GamePlayLockCollider->Add<Blocker>();
    // Every reference is set by now, so hiding can reach the blackout, the mover and the lock.
    peek.FastHide();
    return peek;
}

DistributionOnAce& BuildDraw(Node& world) {
    // The lift moves the whole draw: the bottom pile ends at 38 - 156 = -118 and the top one at 38
    // + 156 = 194 from the middle of the screen.
    Node& node = AnchorToScreen(world.AddChild("Draw"), {}, {0, kDrawLift}).Owner();
    auto& draw = node.AddChild("Cards").Add<DistributionOnAce>();
    draw.FirstCardPosition = node.AddChild("First");
    for (const Anchor side : kSides) {
        draw.CardOnTablePositions[side] = node.AddChild(kSideNames[side]).SetLocalPosition(WithZ(kDrawPiles[side]));
    }
    return draw;
}

DeckShadowStay& BuildStayShadow(Node& deck, std::string name, float softness) {
    // Slightly deeper than the deck, so that the shadow falls behind its cards.
    Node& node = deck.AddChild(std::move(name)).SetLocalPosition({0, 0, 2});
    auto& shadow = node.Add<DeckShadowStay>();
    shadow.spriteRenderer = BuildCardShadow(node, "Shadow", softness);
    return shadow;
}

Deck& BuildDeck(Node& world, DistributionOnAce& draw) {
    Node& node = world.AddChild("Deck");
    auto& deck = node.Add<Deck>();
    // The place is a node beside the deck, not under it, so it stays put when the deck moves. The
    // anchor is the top right corner, so the inset is negated to point inwards: (-150, -104).
    deck.TablePosition = AnchorToScreen(world.AddChild("DeckPlace"), {1, 1}, kDeckInset * -1, kDeckDepth).Owner();
    deck.DeckAnimation = node.Add<DeckAnimation>();
    deck.DeckAnimation->TablePosition = deck.TablePosition;
    deck.DeckShadowStay1 = BuildStayShadow(node, "CastShadow", 24);
    deck.DeckShadowStay2 = BuildStayShadow(node, "ContactShadow", 8);
    deck.DistributionOnAce = draw;
    BuildProjectedShadow<DeckShadow>(node);
    // Comes last, when the place, the animation, the shadows and the draw are all connected.
    deck.SetDefaultState();
    return deck;
}

}  // namespace

TableViews BuildTableViews(Node& scene) {
    const SeatLayers layers{.Seats = BuildLayer(scene, "Seats", TableViews::kSeatsOrder),
                            .Overlay = BuildLayer(scene, "Balloons", TableViews::kBalloonsOrder),
                            .World = scene.AddChild("Cards")};
    TableViews views;
    views.LastTrick = BuildSweep(layers.World);
    views.CardsOnTable = BuildTrick(layers.World, *views.LastTrick);
    views.DistributionOnAce = BuildDraw(layers.World);
    views.Deck = BuildDeck(layers.World, *views.DistributionOnAce);
    // Players and kSides share one index, so the order of the sides is also the order of the
    // players.
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        views.Players[i] = BuildPlayerView(layers, kSides[i]);
        views.Players[i]->Hand->Table = views.CardsOnTable;
    }
    views.LastTrickHelper = BuildPeek(layers.World, layers.Overlay);
    views.CardsInput = layers.World.Add<CardsInputSystem>();
    return views;
}

}  // namespace tavik
