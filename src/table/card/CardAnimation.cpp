/*
 * Turns a named request into a timeline of tweens and switches the parts a flight uses: two
 * bodies, three flat shadows, a projected shadow and a bend. PlayAnimation picks a routine, which
 * in nearly every case kills what the card was playing and then builds its timeline with the
 * helpers at the end; the deals and plays are built in CardAnimationDeal.cpp and
 * CardAnimationPlay.cpp. Do and BendTo wrap the switches and the bend as steps, so that they
 * change at set moments of the flight.
 */
#include "table/card/CardAnimation.h"

#include "core/audio/Sound.h"
#include "core/ui/pictures/SpriteHighlight.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/CardMesh.h"
#include "engine/motion/Tweens.h"
#include "table/card/Card.h"
#include "table/card/ProjectedShadow.h"

namespace tavik {
namespace {

constexpr float kTableShadowAlpha = 0.3f;

}  // namespace

float Scatter(float limit) {
    return App().Dice().Range(-limit, limit);
}

// Completion is reported by three routines only: PlayMove and PlayRebuildHand through OnComplete,
// PlayDistribution through Callback. Those three and PlayDropOnAce honour Delay; the others start
// at once.
void CardAnimation::PlayAnimation(const CardAnimationParams& animationParams) {
    using namespace card_animation;
    const std::string_view name = animationParams.AnimationName;
    const bool putUnder = animationParams.TavikOption == TavikOption::PutUnder;

    if (name == kMove) {
        PlayMove(animationParams);
    } else if (name == kRebuildHand) {
        PlayRebuildHand(animationParams);
    } else if (name == kDistribution) {
        PlayDistribution(animationParams);
    } else if (name == kDropOnAceFirst) {
        PlayDropOnAceFirst(animationParams);
    } else if (name == kDropOnAce) {
        PlayDropOnAce(animationParams);
    } else if (name == kSetTrump) {
        PlaySetTrump();
    } else if (name == kHitMainPlayer) {
        putUnder ? PlayHitMainPutUnder(animationParams) : PlayHitMain(animationParams);
    } else if (name == kHitOtherPlayer) {
        putUnder ? PlayHitOtherPutUnder(animationParams) : PlayHitOther(animationParams);
    }
}

void CardAnimation::SetCurrentMeshState(MeshState state) {
    _currentMeshState = state;
    OneSidedBody->SetActive(state == MeshState::OneSided);
    DoubleSidedBody->SetActive(state == MeshState::DoubleSided);
}

void CardAnimation::ChangeMeshStateToDoubleSided() {
    SetCurrentMeshState(MeshState::DoubleSided);
    Card->SetOpened(true);
}

void CardAnimation::ShowShadowOnTable() {
    ShowTableShadow(-1);
}

void CardAnimation::ShowShadowOnTablePutUnder() {
    ShowTableShadow(1);
}

// Timelines add this step regardless; where the projected shadow is not affordable, the step
// leaves it off.
void CardAnimation::EnableProjectorShadow() {
    ShadowProjector->SetActive(ProjectedShadow::IsAffordable());
}

void CardAnimation::DisableProjectorShadow() {
    ShadowProjector->SetActive(false);
}

// SetCurl enables the bend, so it stays enabled here; the zero angle is what makes the card flat.
void CardAnimation::DisableBend() {
    SetCurl({});
    Bend->SetAngle(0);
}

void CardAnimation::SetCurl(const Curl& curl) {
    EnableBend();
    Bend->SetPivot(WithZ(curl.Pivot)).SetAxisRotation({0, 0, curl.AxisAngle}).SetLimits(curl.Limits);
}

void CardAnimation::PlaySound(std::string_view clipName) {
    sound::Play(clipName);
}

// The animations go first, so that no later step of a running timeline can undo the resets below.
void CardAnimation::SetDefaultState() {
    KillAllAnimations();
    DisableProjectorShadow();
    DisableBend();
    for (const auto& shadow : {ShadowLeft, ShadowOther, ShadowOnTable}) shadow->SetDefaultState();
    SetCurrentMeshState(MeshState::OneSided);
}

void CardAnimation::PlayMove(const CardAnimationParams& params) {
    const auto move = params.IsLocal ? LocalMove : Move;
    ReplaceTimeline()
        .Append(move(Owner(), params.DestinationPosition, params.Duration))
        .Delay(params.Delay)
        .OnComplete(params.OnComplete);
}

void CardAnimation::PlayRebuildHand(const CardAnimationParams& params) {
    Node& card = Owner();
    const auto move = params.IsLocal ? LocalMove : Move;
    ReplaceTimeline()
        .Join(move(card, params.DestinationPosition, params.Duration))
        .Join(Rotate(card, params.DestinationRotation, params.Duration))
        .Join(Scale(card, params.DestinationScale, params.Duration))
        .Delay(params.Delay)
        .OnComplete(params.OnComplete);
}

Tween CardAnimation::NewTimeline() {
    return AddTween(NewSequence().Ease(ease::Smooth));
}

// The order matters: a timeline registered before the kill would be killed with the rest.
Tween CardAnimation::ReplaceTimeline() {
    KillAllAnimations();
    return NewTimeline();
}

Tween CardAnimation::Do(void (CardAnimation::*action)()) {
    return Call([this, action] { (this->*action)(); });
}

// The getter supplies the starting angle, so BendTo(0, ...) flattens the card from whatever curl a
// drag left on it.
Tween CardAnimation::BendTo(float angle, float seconds) {
    return To([this] { return Bend->Angle(); }, [this](float now) { Bend->SetAngle(now); }, angle, seconds);
}

void CardAnimation::ShowOnly(const SpriteHighlight* shadow) {
    for (const auto& each : {ShadowLeft, ShadowOther, ShadowOnTable}) each->SetActive(each.Get() == shadow);
}

/// The shadow belongs under the card, which is its back's side for a card lying face up and its face's otherwise.
void CardAnimation::ShowTableShadow(float localDepth) {
    ShadowOnTable->MaxAplha = kTableShadowAlpha;
    // Smaller z is nearer the viewer. A card turned half about y has its local z reversed, so -1
    // ends up one unit beneath it; an unturned card needs 1.
    ShadowOnTable->Owner().SetLocalPosition({0, 0, localDepth});
    ShowOnly(ShadowOnTable.Get());
}

}  // namespace tavik
