/*
 * Builds the deck's movements as timelines, each with its sounds and callbacks at set times.
 * Starting positions are set at once through `Locate`, which first stops whatever was running, and
 * the callbacks drive the next stage in `Deck`. The dealer's side decides where the deck is held,
 * how it is turned and by which edge it comes or goes.
 */
#include "table/deck/DeckAnimation.h"

#include "core/audio/Sound.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/motion/Tweens.h"
#include "table/Sides.h"
#include "table/card/Card.h"
#include "table/card/Cues.h"

namespace tavik {
namespace {

constexpr float kDealDepth = -250;
constexpr float kHoverDepth = -200;
/// Beyond the edge of the screen by this much, a full-size deck is out of sight.
constexpr float kOutOfSight = 140;
constexpr float kSlideSeconds = 0.68f;

/// Where the dealer holds the deck. The other seats' is mostly off the screen.
Vec2 DealPoint(Anchor side) {
    const float centre = CameraScaler::SafeCenter();
    // The offset from the centre grows with the safe width: a width of 640 puts the deck 27 left
    // of the centre, and 800 puts it 107 left.
    if (side == Anchor::Bot) return {centre - (CameraScaler::SafeWidhtExpand640() / 2 - 293), -245};
    return BeyondEdge(side, 60, {centre + 43, side == Anchor::Left ? 20.0f : -20.0f});
}

Vec3 TableCentre() {
    return {CameraScaler::SafeCenter(), 0, kHoverDepth};
}

}  // namespace

void DeckAnimation::PlayDistributionStart(Anchor dealerAnchor, Action onComplete) {
    const Vec2 point = DealPoint(dealerAnchor);
    Locate(WithZ(BeyondEdge(dealerAnchor, kOutOfSight, point), kDealDepth), kSideAngle[dealerAnchor], 1);
    NewTimeline().Append(Move(Owner(), WithZ(point, kDealDepth), kSlideSeconds)).OnComplete(std::move(onComplete));
}

// Uses the same point, depth, angle and scale in which `PlayDistributionStart` ends, so a restored
// split deal goes on from the same pose.
void DeckAnimation::LocateToDistributionPos(Anchor dealerAnchor) {
    Locate(WithZ(DealPoint(dealerAnchor), kDealDepth), kSideAngle[dealerAnchor], 1);
}

void DeckAnimation::PlayDistributionSetTrump(Action callbackCardSetTrump, Action callbackOnComplete) {
    constexpr float kRestAngle = -5;
    Node& deck = Owner();
    Random& dice = App().Dice();
    const Vec3 place = TablePosition->Position();
    // At most 12 each way, about 17 in all, which stays within the 40 that `Deck::FitScreen`
    // accepts as lying at the place.
    const Vec3 slide{dice.Range(6.0f, 12.0f), dice.Range(6.0f, 12.0f), 0};
    const float twist = dice.Range(-2.0f, -1.0f);
    const auto glide = [&](Vec3 to, float angle, float seconds) {
        return Together(Move(deck, to, seconds), Rotate(deck, {0, 0, angle}, seconds));
    };

    // The deck reaches the centre at 0.48, when the callback turns the trump, and waits there
    // until 1.12. It arrives at its place at 1.6, already scaled down, and then slides on a little
    // until 1.76.
    NewTimeline()
        .Insert(0, glide(TableCentre(), 0, 0.48f))
        .Insert(1.12f, glide(place, kRestAngle, 0.48f))
        .Insert(1.4f, Scale(deck, kTableCardScale, 0.2f))
        .Insert(1.6f, glide(place + slide, kRestAngle + twist, 0.16f))
        .Insert(0, cue::Sound("deck center"))
        .InsertCallback(0.48f, std::move(callbackCardSetTrump))
        .Insert(1.48f, cue::Sound("deck drop"))
        .Insert(1.52f, cue::Vibration(MyHapticType::HeavyImpact))
        .OnComplete(std::move(callbackOnComplete));
}

void DeckAnimation::PlayHide() {
    KillAllAnimations();
    const Vec2 exit = BeyondEdge(Anchor::Top, 200, Owner().Position().XY());
    NewTimeline().Append(Move(Owner(), WithZ(exit), 0.72f)).Delay(2.4f);
}

// The deck waits beyond the right edge until 1.44, is in the centre at 2.24 and with the dealer at
// 3. The callback at 3.04 therefore drops the first card from a deck at rest.
void DeckAnimation::DistributionOnAceStart(Anchor dealerAnchor, Action onComplete) {
    constexpr float kHandOverSeconds = 0.56f;
    Node& deck = Owner();
    Locate(WithZ(BeyondEdge(Anchor::Right, 201, {}), kDealDepth), 0, kHandCardScale);
    NewTimeline()
        .Insert(1.44f, Move(deck, TableCentre(), 0.8f))
        .Insert(1.68f, cue::Sound("deck center"))
        .Insert(2.44f, Together(Move(deck, WithZ(DealPoint(dealerAnchor), kHoverDepth), kHandOverSeconds),
                                Rotate(deck, {0, 0, kSideAngle[dealerAnchor]}, kHandOverSeconds),
                                Scale(deck, 1, kHandOverSeconds)))
        .InsertCallback(3.04f, std::move(onComplete));
}

// The move ends at 1.68, so the deck has left before the callback at 2 starts the next stage.
void DeckAnimation::DistributionOnAceEnd(Anchor dealerAnchor, Action onComplete) {
    KillAllAnimations();
    const Vec2 exit = LeavingBy(dealerAnchor, kOutOfSight, Owner().Position().XY());
    NewTimeline()
        .Insert(1, Move(Owner(), WithZ(exit, kHoverDepth), kSlideSeconds))
        .Insert(1, cue::Sound("deck shuffle"))
        .InsertCallback(2, std::move(onComplete));
}

void DeckAnimation::PlaySound(std::string_view clipName) {
    sound::Play(clipName);
}

// Registering each timeline with `AddTween` puts it under the control of `KillAllAnimations`.
Tween DeckAnimation::NewTimeline() {
    return AddTween(NewSequence().Ease(ease::Smooth));
}

void DeckAnimation::Locate(Vec3 position, float angle, float scale) {
    KillAllAnimations();
    Owner().SetPosition(position).SetEulerAngles({0, 0, angle}).SetLocalScale(scale);
}

}  // namespace tavik
