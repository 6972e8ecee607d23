/*
 * Holds the cards of the trick in play. They arrive one by one with an animation, or all at once
 * through `SetCards`, and leave together in `GrabTrick`. Each later turn has less depth, so its
 * card lies over the earlier ones.
 */
#include "table/trick/CardsOnTable.h"

#include "engine/Node.h"
#include "rules/GameHelper.h"
#include "table/TableHost.h"
#include "table/card/CardAnimation.h"
#include "table/trick/LastTrick.h"

namespace tavik {
namespace {

constexpr float kCardDepthStart = 10;
constexpr float kCardDepthStep = 2;

/// `offset` is the card's depth relative to the led card's.
Vec3 RestingPoint(const Node& place, const CardValue& value, float offset) {
    const float under = value.Option == TavikOption::PutUnder ? kPutUnderDepth : 0;
    return place.Position() + Vec3{0, 0, kCardDepthStart + offset + under};
}

}  // namespace

void CardsOnTable::ReceiveHitCard(Card& card, Anchor anchor) {
    if (_cards.empty()) Sweep->MadeTransparent();
    // The count is taken before the card is added: the first gets 0, the third -4.
    const float offset = -kCardDepthStep * static_cast<float>(CardsCount());
    _cards.emplace_back(card);

    card.SetValid(false);
    card.SetHitTime(false);
    card.Owner().SetParent(*Positions[anchor]);
    card.CardAnimation->PlayAnimation({
        .AnimationName = anchor == Anchor::Bot ? card_animation::kHitMainPlayer : card_animation::kHitOtherPlayer,
        .DestinationPosition = RestingPoint(*Positions[anchor], card.Value(), offset),
        .DestinationScale = kTableCardScale,
        .IsTavik = card.Value().IsTavik(),
        .StartAnchor = anchor,
        .TavikOption = card.Value().Option,
    });
}

void CardsOnTable::GrabTrick(Anchor anchor) {
    // The list is emptied in the same step, so the next card starts a new trick.
    Sweep->GrabTrick(std::exchange(_cards, {}), anchor);
}

void CardsOnTable::SetCards(const CardList& cardValues) {
    ReturnCardsToPool();
    if (cardValues.empty()) return;

    const int leader = GameHelper::CalcFirstDroppedOnTableCardPosition(cardValues)->Seat();
    for (const CardValue& value : cardValues) {
        Node& place = *Positions[TableHost::Current().SideOf(value.Status)];
        Card& card = *_cards.emplace_back(Card::TakePlayed(value, place));
        card.Owner().SetPosition(RestingPoint(place, value, CalcDepth(value.Seat(), leader)));
    }
}

float CardsOnTable::CalcDepth(int position, int firstPosition) {
    // The shift by one is there because `WrapSeat` counts seats from 1. If seat 3 leads, seat 1
    // gives -1, which wraps to 3: turn 2, depth -4.
    const int turn = WrapSeat(position - firstPosition + 1) - 1;
    return -kCardDepthStep * static_cast<float>(turn);
}

}  // namespace tavik
