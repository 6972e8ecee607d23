// The flights of cards that leave the deck: dealing, the draw for the first dealer, and the trump.

#include "engine/Node.h"
#include "engine/draw/CardMesh.h"
#include "engine/motion/Tweens.h"
#include "table/Sides.h"
#include "table/card/Card.h"
#include "table/card/CardAnimation.h"
#include "table/card/Cues.h"

namespace tavik {
namespace {

// Relative to where the card lies, and subtracted from z, since a lifted card has a smaller z.
constexpr float kDealHeight = 270;
// An absolute z, unlike kDealHeight: a card of the draw flies at this depth wherever it started.
constexpr float kDrawDepth = -300;

/// By the dealer's side: how a card is pushed off the deck, and how far it slides on landing.
constexpr BySide<Vec2> kPushOff{{30, 20}, {20, -30}, {-30, -20}, {-20, 30}};
// Added to the mark together with a random scatter, after the card has touched down.
constexpr BySide<Vec2> kDealSlide{{10, 12}, {10, 12}, {-10, -12}, {-10, 12}};

/// By the dealer's side: the first card of the draw swings over its mark before it drops.
struct Swing {
    // Offset from the mark at which the card hangs before it drops.
    Vec2 out;
    // Offset in x alone: the card sways from out.x to here and back, while y finishes its way to
    // out.y and then starts to fall.
    float backX;
    // Half a turn about x, which brings up the face; the sign picks the direction.
    float flipX;
};
constexpr BySide<Swing> kFirstCardSwing{
    {{10, 55}, 5, -180}, {{55, -10}, 35, 180}, {{-10, -55}, -5, 180}, {{-55, 10}, -35, -180}};

/// By the dealer's side: where a card of the draw touches down, short of its mark.
constexpr BySide<Vec2> kDrawApproach{{10, -27}, {-27, 10}, {-10, 27}, {27, -10}};

/// By the dealer's side, then the receiver's: how a card of the draw lies once it has turned over.
constexpr BySide<BySide<Vec3>> kDrawLanding{
    {{0, 180, 0}, {-180, 0, 90}, {0, 180, 0}, {-180, 0, 90}},
    {{0, 180, 180}, {180, 0, 90}, {0, 180, 180}, {180, 0, 90}},
    {{0, -180, 0}, {180, 0, 90}, {0, -180, 0}, {180, 0, 90}},
    {{0, -180, 180}, {-180, 0, 90}, {0, 180, 180}, {-180, 0, 90}},
};

// The axes are drawn separately, so the point falls in a square and can be farther than `limit`
// from its centre.
Vec2 ScatterPoint(float limit) {
    return {Scatter(limit), Scatter(limit)};
}

}  // namespace

// Each axis has its own track. The card is lifted by 0.16 s, reaches the mark and the table
// together at 0.48 s, slides on until 0.6 s and has finished twisting at 0.64 s, which is when the
// callback runs.
void CardAnimation::PlayDistribution(const CardAnimationParams& params) {
    Node& card = Owner();
    const Vec3 mark = params.DestinationPosition;
    // Taken when the method is called, not when the delay is over, so the card must not be moved
    // in between.
    const Vec3 lifted = card.Position() + WithZ(kPushOff[params.StartAnchor], -kDealHeight);
    // The scatter is at most 10 on an axis. With a slide of {10, 12} the card rests 0 to 20 past
    // the mark in x and 2 to 22 in y.
    const Vec2 rest = mark.XY() + kDealSlide[params.StartAnchor] + ScatterPoint(2 * kLandingShift);
    const Vec3 askew = card.EulerAngles() + Vec3{0, 0, Scatter(3 * kLandingTwist)};
    // Each later card of the deal lies one unit nearer the viewer, so it covers the earlier ones:
    // index 3 rests at mark.z - 3.
    const float depth = mark.z - static_cast<float>(params.Index);

    // The callback is copied into the closure because `params` is only borrowed and may be gone
    // when the card lands.
    ReplaceTimeline()
        .Join(Chain(MoveX(card, lifted.x, 0.16f), MoveX(card, mark.x, 0.32f), MoveX(card, rest.x, 0.12f)))
        .Join(Chain(MoveY(card, lifted.y, 0.16f), MoveY(card, mark.y, 0.32f), MoveY(card, rest.y, 0.12f)))
        .Join(Chain(MoveZ(card, lifted.z, 0.16f), Wait(0.2f), MoveZ(card, depth, 0.12f)).Ease(ease::Linear))
        .Insert(0.32f, Scale(card, kHandCardScale, 0.2f))
        .Insert(0.52f, Rotate(card, askew, 0.12f))
        .Insert(0, Do(&CardAnimation::EnableProjectorShadow))
        .Insert(0.08f, cue::Sound("take card distribution"))
        .Insert(0.32f, Do(&CardAnimation::ShowShadowOnTable))
        .Insert(0.36f, cue::Sound("drop card distribution"))
        .Insert(0.48f, cue::Vibration(MyHapticType::LightImpact))
        .Insert(0.52f, Do(&CardAnimation::DisableProjectorShadow))
        .Delay(params.Delay)
        .OnComplete([this, arrived = params.Callback] { arrived(*Card); });
}

void CardAnimation::PlayDropOnAceFirst(const CardAnimationParams& params) {
    // Asked for before the flight brings the card close to the viewer. No flight lets go of the
    // pixels itself; that is left to LetGoOfCloseUp or a default state.
    Card->PrepareCloseUp();
    Node& card = Owner();
    const Anchor side = params.StartAnchor;
    const Swing& swing = kFirstCardSwing[side];
    const Vec3 mark = params.DestinationPosition;
    const Vec2 out = mark.XY() + swing.out;
    const Vec2 rest = mark.XY() + ScatterPoint(kLandingShift);

    const float angle = card.EulerAngles().z;
    const float turn = IsSideways(side) ? angle : kSideAngle[side];
    // Clears any tilt, so that the double-sided body starts with its back up. Unless the side is a
    // sideways one, the card also starts beyond its present angle and turns twice as far: from 10
    // degrees towards a side angle of 0, it is set to 20 first.
    card.SetEulerAngles({0, 0, IsSideways(side) ? angle : 2 * angle - turn});

    // The card swings out by 0.24 s, then flips, curls and comes down by 0.44 s, and is at rest at
    // 0.6 s. The bend is reset as an appended step, after the longest track.
    ReplaceTimeline()
        .Join(Chain(MoveX(card, out.x, 0.24f), MoveX(card, mark.x + swing.backX, 0.08f), MoveX(card, out.x, 0.12f),
                    MoveX(card, rest.x, 0.16f)))
        .Join(Chain(MoveY(card, out.y, 0.32f), MoveY(card, rest.y, 0.24f)))
        .Join(Chain(MoveZ(card, kDrawDepth, 0), Wait(0.24f), MoveZ(card, mark.z, 0.2f)))
        .Join(Chain(Rotate(card, {0, 0, turn}, 0.24f),
                    Rotate(card, {swing.flipX, 0, turn + Scatter(kLandingTwist)}, 0.2f)))
        .Insert(0.24f, Scale(card, kHandCardScale, 0.2f))
        .Insert(0.24f, Chain(BendTo(45, 0.12f), BendTo(0, 0.12f)))
        .Insert(0, Do(&CardAnimation::ChangeMeshStateToDoubleSided))
        .Insert(0, Do(&CardAnimation::EnableProjectorShadow))
        .Insert(0, cue::Sound("card pull on ace"))
        .Insert(0.48f, Do(&CardAnimation::ShowShadowOnTable))
        .Insert(0.52f, cue::Sound("card drop on ace first"))
        .Insert(0.56f, Do(&CardAnimation::DisableProjectorShadow))
        .Insert(0.6f, cue::Vibration(MyHapticType::LightImpact))
        .Append(Do(&CardAnimation::DisableBend));
}

// Uses NewTimeline, so unlike the other flights it does not stop what the card is already playing.
void CardAnimation::PlayDropOnAce(const CardAnimationParams& params) {
    Card->PrepareCloseUp();
    Node& card = Owner();
    const Anchor side = params.StartAnchor;
    const Vec3 mark = params.DestinationPosition;
    const Vec3 lifted = WithZ(card.Position().XY(), kDrawDepth);
    // Only the z part is turned to at first; the half turn about x or y follows, so the card is
    // lined up with its receiver before its face shows.
    const Vec3 landing = kDrawLanding[side][params.EndAnchor];

    // The card touches down beside the mark at 0.84 s, with the sound and the table shadow, and
    // slides the rest by 1 s. The jumps to the starting depth and angle are steps of no length,
    // not direct calls, so a delayed card stays as it lies until its turn.
    NewTimeline()
        .Join(Chain(Move(card, lifted, 0), Move(card, lifted + WithZ(kPushOff[side]), 0.2f), Wait(0.08f),
                    Move(card, mark + WithZ(kDrawApproach[side]), 0.56f),
                    Move(card, mark + WithZ(ScatterPoint(kLandingShift)), 0.16f)))
        .Join(Chain(Rotate(card, {0, 0, IsSideways(side) ? 90.0f : 0}, 0), Wait(0.36f),
                    Rotate(card, {0, 0, landing.z}, 0.24f),
                    Rotate(card, landing + Vec3{0, 0, Scatter(kLandingTwist)}, 0.2f)))
        .Insert(0.64f, Chain(BendTo(45, 0.12f), BendTo(0, 0.12f)))
        .Insert(0.76f, Scale(card, kHandCardScale, 0.2f))
        .Insert(0, Do(&CardAnimation::EnableProjectorShadow))
        .Insert(0, Do(&CardAnimation::ChangeMeshStateToDoubleSided))
        .Insert(0.46f, cue::Sound("card pull on ace"))
        .Insert(0.84f, cue::Sound("card drop on ace first"))
        .Insert(0.84f, Do(&CardAnimation::ShowShadowOnTable))
        .Insert(0.92f, cue::Vibration(MyHapticType::LightImpact))
        .Insert(0.96f, Do(&CardAnimation::DisableProjectorShadow))
        .Append(Do(&CardAnimation::DisableBend))
        .Delay(params.Delay);
}

void CardAnimation::PlaySetTrump() {
    Card->PrepareCloseUp();
    Node& card = Owner();
    const Vec3 start = card.Position();
    const float turn = card.EulerAngles().z + 180;  // so that it is upright again once it has gone head over heels
    const auto tilt = [&](float angle, float seconds) { return Rotate(card, {angle, 0, turn}, seconds); };

    // Switches the body only; unlike ChangeMeshStateToDoubleSided it does not open the card.
    SetCurrentMeshState(MeshState::DoubleSided);
    SetCurl({.Pivot = {0, -115}, .AxisAngle = 90});
    card.SetEulerAngles({0, 0, turn});

    // The three tracks each add up to 0.48 s and must stay equal for the card to land flat and
    // turned over at the same moment. The last move is a jump from 300 units above the start to 2,
    // which leaves the card just over where it lay.
    ReplaceTimeline()
        .Join(Chain(Move(card, start + Vec3{0, -240, -300}, 0.32f), Move(card, start + Vec3{0, 0, -300}, 0.16f),
                    Move(card, start + Vec3{0, 0, -2}, 0))
                  .Ease(ease::OutQuad))
        .Join(
            Chain(tilt(4, 0.08f), tilt(1, 0.04f), tilt(7, 0.08f), tilt(5, 0.04f), tilt(180, 0.24f)).Ease(ease::OutQuad))
        .Join(Chain(Wait(0.04f), BendTo(-51, 0.08f), BendTo(-55, 0.08f), Wait(0.08f), BendTo(-107, 0.08f),
                    BendTo(0, 0.12f)))
        .Append(Do(&CardAnimation::DisableBend));
}

}  // namespace tavik
