/*
 * Gathers the drawn cards under one node, so that moving this node carries them all off together.
 * `ReceiveFirstCard` has to come first, as it clears the previous draw; `TakeCardsAway` comes last
 * and returns the cards to the pool once they are gone.
 */
#include "table/deck/DistributionOnAce.h"

#include "engine/Node.h"
#include "engine/motion/Tweens.h"
#include "table/card/CardAnimation.h"

namespace tavik {
namespace {

constexpr float kCardThickness = 0.1f;
constexpr float kExitMargin = 490;
constexpr float kExitDepth = -200;

}  // namespace

void DistributionOnAce::ReceiveFirstCard(Card& card, Anchor dealerAnchor) {
    SetDefaultState();
    // The previous draw ended with this node moved off the table, so it is put back before it
    // holds a card.
    Owner().SetLocalPosition({});
    Hold(card);
    card.CardAnimation->PlayAnimation({
        .AnimationName = card_animation::kDropOnAceFirst,
        .DestinationPosition = FirstCardPosition->Position(),
        .StartAnchor = dealerAnchor,
    });
}

void DistributionOnAce::ReceiveCard(Card& card, Anchor dealerAnchor, Anchor destinationAnchor, float delay) {
    // The last call decides where the cards leave, and the caller stops dealing at the ace.
    _destinationAnchor = destinationAnchor;
    Hold(card);
    // The new card is already counted, so the first one after the opening card lies at -0.2.
    const Vec3 pile{0, 0, -kCardThickness * static_cast<float>(_cards.size())};
    card.CardAnimation->PlayAnimation({
        .AnimationName = card_animation::kDropOnAce,
        .DestinationPosition = CardOnTablePositions[destinationAnchor]->Position() + pile,
        .Delay = delay,
        .StartAnchor = dealerAnchor,
        .EndAnchor = destinationAnchor,
    });
}

void DistributionOnAce::TakeCardsAway(float duration, float delay) {
    const Vec3 exit = WithZ(LeavingBy(_destinationAnchor, kExitMargin, Owner().Position().XY()), kExitDepth);
    AddTween(Play(Move(Owner(), exit, duration).Ease(ease::Smooth).Delay(delay))).OnComplete([this] {
        ReturnCardsToPool();
    });
}

void DistributionOnAce::SetDefaultState() {
    KillAllAnimations();
    ReturnCardsToPool();
}

void DistributionOnAce::Hold(Card& card) {
    _cards.emplace_back(card);
    card.SetOpened(false);
    card.Owner().SetParent(Owner());
}

}  // namespace tavik
