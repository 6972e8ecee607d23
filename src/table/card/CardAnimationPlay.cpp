// The flights of played cards from a hand to the table.

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/CardMesh.h"
#include "engine/motion/Tweens.h"
#include "table/Sides.h"
#include "table/card/Card.h"
#include "table/card/CardAnimation.h"
#include "table/card/Cues.h"

namespace tavik {
namespace {

/// Another seat first draws its card out of the hand, off the screen.
constexpr float kPullDistance = 200;
// The literal times in PlayHitOther and PlayHitOtherPutUnder are built on these three: 0.272 +
// 0.034 = 0.306, when the bodies are switched, and 0.306 + 0.34 = 0.646, when a thrown card is
// over its mark. Change them together.
constexpr float kPullSeconds = 0.272f;
// Long enough only to jump into the pose in which the card comes back.
constexpr float kSnapSeconds = 0.034f;
constexpr float kTurnSeconds = 0.34f;

/// By the player's side: how the card is tilted (about x and y) as it comes back into view.
constexpr BySide<Vec2> kThrowTilt{{0, 180}, {0, 260}, {-80, 180}, {0, 100}};
// The tilts of kThrowTilt less the half turn about y, for example 260 becomes 80, so the card
// comes in with its back showing.
constexpr BySide<Vec2> kPutUnderTilt{{0, 0}, {0, 80}, {-80, 0}, {0, -80}};

/// Only the leading corner curls, to get under the other cards.
constexpr Curl PutUnderCurl(MeshBend::Limits corner) {
    // The callers curl opposite sides of the pivot: the own card passes {-100, 0}, another seat's
    // {0, 100}.
    return {.Pivot = {0.75f, 0.78f}, .AxisAngle = -45, .Limits = corner};
}

/// Where another seat's card is drawn back to, and where it comes to rest.
struct Throw {
    // Without a depth, since each flight picks its own for the pull.
    Vec2 pulled;
    Vec3 rest;
};

// The card is pulled towards its own seat and comes to rest a little beyond the mark, as if it
// slid on. With an outward direction of {-1, 0} it is pulled 200 to the left and rests 3 to 6 to
// the right of the mark.
Throw AimThrow(Vec3 from, Vec3 mark, Anchor side) {
    const Vec2 slide{App().Dice().Range(3.0f, 6.0f), App().Dice().Range(3.0f, 6.0f)};
    // The own seat has no pull. The mistake is logged and the flight still plays, straight from
    // where the card lies.
    if (side == Anchor::Bot) {
        log::Error("PlayHitOther error: other player hit for Anchor.Bot");
        return {from.XY(), mark + WithZ(slide)};
    }
    return {from.XY() + kOutward[side] * kPullDistance, mark - WithZ(kOutward[side] * slide)};
}

}  // namespace

// Starts from wherever the drag let go of the card, with the tilt and curl it had there, and evens
// them all out in one go. Duration is not read, and the body is not switched. The table shadow
// comes on just before the projected one goes off, so the card is not without a shadow in between.
void CardAnimation::PlayHitMain(const CardAnimationParams& params) {
    constexpr float kSeconds = 0.198f;
    Node& card = Owner();
    ReplaceTimeline()
        .Join(Move(card, params.DestinationPosition, kSeconds))
        .Join(Scale(card, params.DestinationScale, kSeconds))
        .Join(Rotate(card, {0, 180, Scatter(kLandingTwist)}, kSeconds))
        .Join(BendTo(0, kSeconds))
        .Insert(0, Do(&CardAnimation::EnableProjectorShadow))
        .Insert(0.16f, Do(&CardAnimation::ShowShadowOnTable))
        .Insert(0.2f, Do(&CardAnimation::DisableProjectorShadow))
        .Insert(0.24f, cue::Sound("drop card main player"))
        .Insert(0.28f, cue::Vibration(params.IsTavik ? MyHapticType::HeavyImpact : MyHapticType::LightImpact));
}

void CardAnimation::PlayHitMainPutUnder(const CardAnimationParams& params) {
    constexpr float kStage = 0.396f;
    Node& card = Owner();
    const Vec3 mark = params.DestinationPosition;
    // Read before the first step overwrites the rotation; the angle about z is kept throughout.
    const Vec3 angles = card.EulerAngles();

    // Shapes the bend but keeps its angle, so the curl left by the drag eases out during the first
    // two stages.
    SetCurl(PutUnderCurl({-100, 0}));
    // A hair past the half turn settles which way round the card turns face down.
    ReplaceTimeline()
        .Join(Chain(MoveZ(card, -140, 0), Wait(kStage), Move(card, {0, -160, mark.z}, kStage), Wait(0.132f),
                    Move(card, mark, kStage)))
        .Join(Chain(Rotate(card, {angles.x, 180.1f, angles.z}, 0), Rotate(card, {0, 0, angles.z}, kStage), Wait(0.528f),
                    Rotate(card, {0, 0, angles.z + Scatter(kLandingTwist)}, kStage)))
        .Join(Chain(BendTo(0, 0.792f), BendTo(-50, 0.132f), Wait(0.363f), BendTo(0, 0.033f)))
        .Insert(kStage, Scale(card, params.DestinationScale, kStage))
        .Insert(0, Do(&CardAnimation::EnableProjectorShadow))
        .Insert(0.792f, cue::Sound("drop card main player"))
        .Insert(0.825f, Do(&CardAnimation::DisableProjectorShadow))
        .Insert(0.858f, cue::Rub(0.462f))
        .Insert(0.99f, cue::Sound("card put under"))
        .Insert(1.287f, Do(&CardAnimation::ShowShadowOnTablePutUnder))
        .Insert(1.287f, cue::Sound("card drop opponent"));
}

void CardAnimation::PlayHitOther(const CardAnimationParams& params) {
    Card->PrepareCloseUp();
    Node& card = Owner();
    const Vec3 mark = params.DestinationPosition;
    const auto [pulled, rest] = AimThrow(card.Position(), mark, params.StartAnchor);
    const float turn = card.EulerAngles().z;

    // The card is either flipped onto the table or spun onto it.
    const bool flipped = App().Dice().Range(0, 2) == 0;
    // A flipped card comes in tilted and falls flat. A spun one is already face up and turns 179
    // degrees about z, just short of a half turn, so that its direction is settled: for a turn of
    // 30 it goes from -149 to 30.
    const Vec3 entry = flipped ? WithZ(kThrowTilt[params.StartAnchor], turn) : Vec3{0, 180, turn - 179};
    // A spun card is twisted less on landing, by up to 2.5 degrees instead of 4.
    const float twist = Scatter(flipped ? kLandingTwist : 2.5f);

    SetCurl(kPlayCurl);
    // The card is opened at 0.306 s, once it has been pulled away and has taken its entry pose, so
    // its face is not shown leaving the hand. It is over the mark, flat and at its final scale by
    // 0.646 s, then settles until 0.782 s. Only a flipped card jumps to -300 first; a spun one
    // gets there during the pull.
    ReplaceTimeline()
        .Join(Chain(flipped ? MoveZ(card, -300, 0) : Strand(), Move(card, WithZ(pulled, -300), kPullSeconds),
                    MoveZ(card, flipped ? -400 : -350, 0), Move(card, WithZ(mark.XY(), -350), 0.374f),
                    Move(card, rest, 0.136f)))
        .Insert(kPullSeconds,
                Chain(Scale(card, kCloseUpScale, kSnapSeconds), Scale(card, params.DestinationScale, kTurnSeconds)))
        .Insert(kPullSeconds, Chain(Rotate(card, entry, kSnapSeconds), Rotate(card, {0, 180, turn}, kTurnSeconds),
                                    Rotate(card, {0, 180, turn + twist}, 0.136f)))
        .Insert(kPullSeconds, Chain(BendTo(flipped ? 60 : 40, kSnapSeconds), BendTo(0, kTurnSeconds)))
        .Insert(0, cue::Sound("take card other"))
        .Insert(kPullSeconds, Do(&CardAnimation::EnableProjectorShadow))
        .Insert(0.306f, Do(&CardAnimation::ChangeMeshStateToDoubleSided))
        .Insert(0.612f, Do(&CardAnimation::ShowShadowOnTable))
        .Insert(0.646f, cue::Sound("drop card main player"))
        .Insert(0.646f, Do(&CardAnimation::DisableProjectorShadow))
        .Insert(0.68f, cue::Vibration(MyHapticType::LightImpact));
}

void CardAnimation::PlayHitOtherPutUnder(const CardAnimationParams& params) {
    Card->PrepareCloseUp();
    constexpr float kSlideSeconds = 0.646f;
    Node& card = Owner();
    const Anchor side = params.StartAnchor;
    const auto [pulled, rest] = AimThrow(card.Position(), params.DestinationPosition, side);
    // A card from the top seat gets an extra half turn about z, so 0 becomes 180.
    const float turn = card.EulerAngles().z + (side == Anchor::Top ? 180.0f : 0);

    SetCurl(PutUnderCurl({0, 100}));
    // The card is pulled back at its own depth and takes its final depth before it returns, so it
    // slides in beneath the cards already there instead of passing through them. Position,
    // rotation and bend all end at 0.918 s; the corner is held curled until 0.884 s and released
    // with the shadow and the last sound.
    ReplaceTimeline()
        .Join(Chain(Move(card, WithZ(pulled, card.Position().z), kPullSeconds), MoveZ(card, rest.z, 0),
                    Move(card, rest, kSlideSeconds)))
        .Join(Chain(Rotate(card, {0, 180, turn}, 0), Wait(kPullSeconds),
                    Rotate(card, WithZ(kPutUnderTilt[side], turn), kSnapSeconds),
                    Rotate(card, {0, 0, turn}, kTurnSeconds),
                    Rotate(card, {0, 0, turn + Scatter(kLandingTwist)}, 0.272f)))
        .Join(Chain(BendTo(-60, kPullSeconds), Wait(0.612f), BendTo(0, kSnapSeconds)))
        .Insert(kPullSeconds, Scale(card, params.DestinationScale, kSnapSeconds))
        .Insert(0, cue::Sound("take card other"))
        .Insert(kPullSeconds, cue::Rub(kSlideSeconds))
        .Insert(0.306f, Do(&CardAnimation::EnableProjectorShadow))
        .Insert(0.306f, Do(&CardAnimation::ChangeMeshStateToDoubleSided))
        .Insert(0.374f, Do(&CardAnimation::DisableProjectorShadow))
        .Insert(0.68f, cue::Sound("card put under"))
        .Insert(0.884f, Do(&CardAnimation::ShowShadowOnTablePutUnder))
        .Insert(0.884f, cue::Sound("card drop opponent"));
}

}  // namespace tavik
