/*
 * Deals the cards round the table and tells the `TableHost` when each stage is over. A deal fills
 * the stack from the pool, slides it to the dealer and sends cards to the seats with growing
 * delays; a last delayed step reads `_trump` and `_trumpSuit` to choose the ending. Those fields,
 * the dealer and the cards left over carry a split deal from its first part to its second.
 */
#include "table/deck/Deck.h"

#include "base/Algorithms.h"
#include "base/Log.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/Node.h"
#include "engine/draw/Screen.h"
#include "table/TableHost.h"
#include "table/card/CardAnimation.h"
#include "table/deck/DeckAnimation.h"
#include "table/deck/DeckShadowStay.h"
#include "table/seat/PlayerHand.h"
#include "table/seat/PlayerView.h"

namespace tavik {
namespace {

// `Hide` compares the deck's position with this exact value to tell that the deck is already away.
constexpr Vec3 kOutOfSight{0, 2000, 0};
constexpr float kSecondsPerCard = 0.2f;

// The second part of a split deal.
constexpr int kSecondPartCards = 24;
constexpr int kSecondPartIndex = 15;
constexpr float kSecondPartDelay = 0.75f;

// Seconds from the end of the dealing to the reports.
constexpr float kDoneAfterTrump = 1.5f;
constexpr float kDoneAfterSecondPart = 1.2f;
constexpr float kGrabAfterFirstPart = 1.6f;
constexpr float kDoneAfterFirstPart = 3.1f;

}  // namespace

// Dealing begins only in the callback of the slide, so everything that `GiveCards` reads is stored
// before the slide starts.
void Deck::DistributionStart(int deckLength, CardList hands, CardSuit trumpSuit, std::optional<CardValue> trump,
                             int dealer, Anchor dealerAnchor) {
    SetDefaultState();
    _hands = std::move(hands);
    _trumpSuit = trumpSuit;
    _trump = std::move(trump);
    _dealer = dealer;
    _dealerAnchor = dealerAnchor;
    GetCardsFromPool(deckLength);
    DeckAnimation->PlayDistributionStart(dealerAnchor, [this] { GiveCards(0, 0); });
}

// There is no reset here, because the cards left from the first part are the ones to deal. Dealer
// and anchor are still those stored then, and `_trump` is empty, so a real suit leads
// `FinishDealing` to its second branch.
void Deck::DistributionContinue(CardList hands, CardSuit trumpSuit) {
    SetStayShadowState(false);
    _hands = std::move(hands);
    _trumpSuit = trumpSuit;
    GiveCards(kSecondPartIndex, kSecondPartDelay);
}

void Deck::SetCards(int count, CardSuit trumpSuit, std::optional<CardValue> trump, bool split, int dealer,
                    Anchor dealerAnchor) {
    SetDefaultState();
    _trump = std::move(trump);
    _trumpSuit = trumpSuit;
    _dealer = dealer;
    _dealerAnchor = dealerAnchor;

    if (_trump) {
        // At least one card is taken, even for a count of 0, because the last one has to show the
        // trump.
        GetCardsFromPool(std::max(count, 1));
        _cards.back()->SetValue(_trump);
        _cards.back()->CardAnimation->ChangeMeshStateToDoubleSided();
        Owner().SetPosition(TablePosition->Position()).SetLocalScale(kTableCardScale);
        Owner().SetEulerAngles({0, 0, App().Dice().Range(-7.0f, -6.0f)});
        SetStayShadowState(true);
    } else if (split) {
        GetCardsFromPool(kSecondPartCards);
        DeckAnimation->LocateToDistributionPos(dealerAnchor);
    }
}

void Deck::Start() {
    _tablePlace = TablePosition->Position();
    Screen::Current().Changed.Subscribe(*this, &Deck::FitScreen);
}

void Deck::FitScreen() {
    // The deck lies a little askew beside its place.
    constexpr float kNear = 40;
    TablePosition->Get<CameraAnchor>()->UpdatePosition();
    const Vec3 moved = TablePosition->Position() - std::exchange(_tablePlace, TablePosition->Position());
    const Vec3 lying = Owner().Position();
    // The distance is measured from the old place. If the place moves from x 100 to 130, a deck at
    // 108 is 8 away from the old one and goes to 138; a deck 40 or more away stays put.
    if ((lying - (_tablePlace - moved)).Length() < kNear) Owner().SetPosition(lying + moved);
}

void Deck::Hide() {
    // After a split deal the deck is out of sight already, and must not come into view to leave.
    if (!_cards.empty() && Owner().Position() != kOutOfSight) DeckAnimation->PlayHide();
}

// Tweens are stopped before the deck is moved, or a running one would carry it back into view.
void Deck::SetDefaultState() {
    SetStayShadowState(false);
    CancelInvoke();
    DeckAnimation->KillAllAnimations();
    MoveOutOfSight();
    ReturnCardsToPool();
}

void Deck::GetCardsFromPool(int deckLength) {
    ReturnCardsToPool();
    for (int i = 0; i < deckLength; ++i) _cards.emplace_back(Card::Take());
    LocateCards();
}

void Deck::LocateCards() {
    Owner().SetLocalRotation({});
    const float step = Degrees(360 / static_cast<float>(std::max(CountOf(_cards), 1)));
    // Depth runs 0, -1, -2 and on, so the top card has the lowest z. The sine varies the lean
    // between 0.35 and 0.49 a card: at depth -10, x lies between -3.5 and -4.9 before the scatter.
    float depth = 0;
    for (const Ref<Card>& card : _cards) {
        // Each card sticks out a little further than the one below, and never quite evenly.
        const float slant = (0.5f + (std::sin(depth * step) + 1) * 0.1f) * depth * 0.7f;
        card->Owner().SetParent(Owner(), Node::Keep::Local);
        card->Owner().SetLocalScale(1).SetLocalPosition({slant + Scatter(5), 0, depth});
        card->Owner().SetLocalEulerAngles({0, 180, depth * 0.12f + Scatter(0.7f)});
        --depth;
    }
}

Card* Deck::TakeTopCard() {
    if (_cards.empty()) {
        log::Error("Deck error: no card left to deal");
        return nullptr;
    }
    Card* top = _cards.back().Get();
    _cards.pop_back();
    return top;
}

void Deck::SetStayShadowState(bool value) {
    if (!value || _cards.empty()) {
        DeckShadowStay1->Deactivate();
        DeckShadowStay2->Deactivate();
        return;
    }
    const Node& bottom = _cards.front()->Owner();
    DeckShadowStay1->Activate(CountOf(_cards), true, bottom.LocalPosition(), bottom.LocalEulerAngles());
    DeckShadowStay2->Activate(CountOf(_cards), false, bottom.LocalPosition(), bottom.LocalEulerAngles());
}

void Deck::MoveOutOfSight() {
    Owner().SetPosition(kOutOfSight);
}

// Serves the seats in turn from the one after the dealer. `count` is fixed first because
// `TakeValueFor` shrinks `_hands`. The delay ends one step past the last card: 20 cards from 0
// leave at 0 to 3.8 seconds, and `FinishDealing` runs at 4.
void Deck::GiveCards(int startIndex, float delay) {
    const int count = CountOf(_hands);
    for (int i = 0; i < count; ++i, delay += kSecondsPerCard) {
        Card* card = TakeTopCard();
        if (!card) break;
        const int seat = WrapSeat(_dealer + 1 + i);
        card->SetValue(TakeValueFor(seat));
        TableHost::Current().GetPlayer(seat).Hand->ReceiveDistributedCard(*card, _dealerAnchor, startIndex + i, delay);
    }
    Invoke(&Deck::FinishDealing, delay);
}

// Erasing the value lets the seat find its next one when its turn comes round again.
std::optional<CardValue> Deck::TakeValueFor(int seat) {
    const auto found = std::ranges::find(_hands, seat, &CardValue::Status);
    if (found == _hands.end()) return std::nullopt;
    CardValue value = std::move(*found);
    _hands.erase(found);
    return value;
}

// A trump card sends the deck to the table, a suit alone ends the second part of a split deal, and
// neither ends the first part, with the deck left where it is for the second.
void Deck::FinishDealing() {
    if (_trump) {
        DeckAnimation->PlayDistributionSetTrump([this] { TurnTrump(); }, [this] { OnTrumpLaidDown(); });
    } else if (_trumpSuit != CardSuit::suit_I) {
        MoveOutOfSight();
        Invoke(
            [suit = _trumpSuit] {
                TableHost::Current().DistributionDone();
                TableHost::Current().GrabDistributedCards(suit);
            },
            kDoneAfterSecondPart);
    } else {
        Invoke([this] { TableHost::Current().GrabDistributedCards(_dealer, _trumpSuit); }, kGrabAfterFirstPart);
        Invoke([this] { TableHost::Current().DistributionSplitDone(_dealer, _trumpSuit); }, kDoneAfterFirstPart);
    }
}

void Deck::TurnTrump() {
    if (!_trump || _cards.empty()) return DebugLog::Instance().LogError("Deck error: trump is null");
    Card& top = *_cards.back();
    top.SetValue(_trump);
    top.SetOpened(true);
    top.CardAnimation->PlayAnimation({.AnimationName = card_animation::kSetTrump});
}

// The shadows are placed from the bottom card only now that the deck has come to rest.
void Deck::OnTrumpLaidDown() {
    Invoke([] { TableHost::Current().DistributionDone(); }, kDoneAfterTrump);
    SetStayShadowState(true);
    TableHost::Current().GrabDistributedCards(_trumpSuit);
}

}  // namespace tavik
