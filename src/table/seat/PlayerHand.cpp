/*
 * Holds the cards of one seat from the deal until they are played, and lays them out in a row.
 * Dealt cards first hang under the hand's own node; `GrabDistributedCards` gathers them, and
 * `CardsGrabed` then moves them into `CardsContainer`, sorts and opens them. `SetCards` builds a
 * finished hand at once. Being a child of `CardsContainer` is what counts as lying in the row, and
 * `RebulidCards` does nothing until that holds for all cards. `GoHit` opens a turn and `SetHit`
 * closes it, passing the card to `Table`.
 */
#include "table/seat/PlayerHand.h"

#include "base/Algorithms.h"
#include "base/Log.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/Node.h"
#include "engine/motion/Tweens.h"
#include "rules/GameHelper.h"
#include "table/card/CardAnimation.h"
#include "table/card/CardDrag.h"
#include "table/trick/CardsOnTable.h"

namespace tavik {
namespace {

/// The own row leaves this much of the screen's width to the portrait and the chat buttons.
constexpr float kOwnRowMargins = 366;
constexpr float kDepthStep = 5;
constexpr BySide<Vec3> kCardRotation{{0, 180, 0}, {0, 0, 90}, {0, 0, 0}, {0, 0, -90}};

constexpr float kGatherSeconds = 0.74f;
constexpr float kWithdrawSeconds = 0.76f;
constexpr float kPresentSeconds = 0.75f;
constexpr float kRebuildSeconds = 0.3f;

constexpr float kTutorialHandDelay = 0.5f;
constexpr Vec3 kTutorialHandOffset{0, 125, 0};

const CardValue& ValueOfView(const Ref<Card>& card) {
    return card->Value();
}

}  // namespace

void PlayerHand::Init() {
    // Only the bottom seat's row follows the width of the screen; the others keep the width they
    // were given.
    if (Anchor == Anchor::Bot) CardsBlockWidth = CameraScaler::SafeWidhtExpand640() - kOwnRowMargins;
}

void PlayerHand::ReceiveDistributedCard(Card& card, tavik::Anchor startAnchor, int index, float delay) {
    // The card already held stays and the newcomer goes back to the pool, since `Find` could not
    // tell two equal cards apart.
    if (const Card* held = Find(card.Value())) {
        log::Error("Hand, ReceiveDistributedCard. But card already exists in hand {}. It will be destroyed.",
                   held->Value().GetCode());
        return card.ReturnToPool();
    }
    _cards.emplace_back(card);
    // The parent is not `CardsContainer` yet, which keeps `RebulidCards` from laying the hand out
    // in the middle of the deal.
    card.Owner().SetParent(Owner());
    card.CardAnimation->PlayAnimation({
        .Index = index,
        .AnimationName = card_animation::kDistribution,
        .DestinationPosition = DistributionDestination->Position(),
        .Delay = delay,
        .StartAnchor = startAnchor,
    });
}

void PlayerHand::GrabDistributedCards(CardSuit trumpSuit) {
    // Kept for `CardsGrabed`, which runs later, from the end of a tween.
    _trumpSuit = trumpSuit;
    const Vec3 point = DistributionDestination2->Position();
    for (const Ref<Card>& card : _cards) {
        // Cards already in the row travel with the container, which moves to the same point.
        if (IsInRow(*card)) continue;
        card->CardAnimation->PlayAnimation({
            .AnimationName = card_animation::kMove,
            .DestinationPosition = point,
            .Duration = kGatherSeconds,
            .StartAnchor = Anchor,
        });
    }
    // The container takes 0.76 s against 0.74 s for the loose cards, so they have had time to
    // arrive when `CardsGrabed` takes them over.
    AddTween(Play(Move(CardsContainer, point, kWithdrawSeconds))).OnComplete([this] { CardsGrabed(); });
}

void PlayerHand::CardsGrabed() {
    // Sorting comes before the layout, because places are given out by position in `_cards`.
    if (IsMainHand) SortCards(_trumpSuit);
    for (const Ref<Card>& card : _cards) {
        card->Owner().SetParent(*CardsContainer);
        card->SetOpened(true);
        // A turn that began while the cards were being gathered keeps its marks.
        if (!card->IsHitTime()) card->SetValid(false);
    }
    // The cards take their places inside the container at once; the movement that follows is that
    // of the container as a whole.
    RebulidCards(false);

    const Vec3 rest = CardsCenter->Position();
    const Vec3 gathered = CardsContainer->Position();
    // For the top and bottom seats the container jumps to its final x first, so the row comes in
    // without drifting sideways.
    if (!IsSideways(Anchor)) CardsContainer->SetPosition({rest.x, gathered.y, gathered.z});
    AddTween(Play(Move(CardsContainer, rest, kPresentSeconds)));
}

void PlayerHand::SetCards(const CardList& cardValues, CardSuit trumpSuit) {
    ReturnCardsToPool();
    for (const CardValue& value : cardValues) {
        Card& card = *_cards.emplace_back(Card::Take());
        // Put straight under the container, so the layout below finds every card in the row and
        // does not wait for a gathering.
        card.Owner().SetParent(*CardsContainer);
        card.SetValue(value);
        card.SetOpened(true);
    }
    if (IsMainHand) SortCards(trumpSuit);
    CardsContainer->SetPosition(CardsCenter->Position());
    RebulidCards(false);
}

void PlayerHand::SortCards(CardSuit trumpSuit) {
    Cards sorted = GameHelper::SortCards(_cards, trumpSuit, ValueOfView);
    // A card that the order leaves out, having no face, goes last rather than being lost.
    for (const Ref<Card>& card : _cards) {
        if (!Includes(sorted, card)) sorted.push_back(card);
    }
    _cards = std::move(sorted);
    // The finished list is turned round as a whole, so cards that the order left out then come
    // first.
    if (Managers::Preferences().CardsSorting() != 0) std::ranges::reverse(_cards);
}

void PlayerHand::RebulidCards(bool animated) {
    // Cards that are still being dealt stay face down; the gathering lays them out.
    if (!std::ranges::all_of(_cards, [this](const Ref<Card>& card) { return IsInRow(*card); })) return;
    // An empty hand gets this far too; its row is empty and nothing is placed.
    const std::vector<RowPlace> row = LayOutRow();
    float depth = 0;
    // Depths run 0, -5, -10 and so on, so overlapping neighbours never share one.
    for (std::size_t i = 0; i < row.size(); ++i, depth -= kDepthStep) {
        Card& card = *_cards[i];
        card.Group = row[i].Group;
        // The other seats' cards cast a shadow whether they overlap or not.
        card.ShowShadow = row[i].Overlaps || !IsMainHand;
        // In a sideways seat the row runs along y instead of x.
        Place(card, IsSideways(Anchor) ? Vec3{0, row[i].Offset, depth} : Vec3{row[i].Offset, 0, depth}, animated);
    }
}

std::vector<RowPlace> PlayerHand::LayOutRow() const {
    const float cardWidth = kCardSize.x * CardsScale;
    // Grouping by suit is only for the main hand, and only if the player has chosen it.
    if (!IsMainHand || !Managers::Preferences().CardsSortingGroups()) {
        return FlatRow(CardsCount(), cardWidth, CardsBlockWidth);
    }
    std::vector<CardSuit> suits;
    for (const Ref<Card>& card : _cards) suits.push_back(card->Value().Suit);
    return GroupedRow(suits, cardWidth, CardsBlockWidth);
}

void PlayerHand::Place(Card& card, Vec3 position, bool animated) {
    SetMeshState(card);
    if (!animated) {
        // An animation still running would pull the card away from the place set on the next line.
        card.CardAnimation->KillAllAnimations();
        card.Owner().SetLocalPosition(position).SetLocalScale(CardsScale).SetEulerAngles(kCardRotation[Anchor]);
        return ShowShadow(card);
    }
    // A card let go or sent back from the option panel eases back upright as it slides into its place.
    card.CardAnimation->PlayAnimation({
        .AnimationName = card_animation::kRebuildHand,
        .DestinationPosition = position,
        .IsLocal = true,
        .DestinationRotation = kCardRotation[Anchor],
        .DestinationScale = CardsScale,
        .Duration = kRebuildSeconds,
        .OnComplete = {*this,
                       [this, &card] {
                           // Decided on arrival, not at the start, so a card picked up again in
                           // the meantime gets no shadow.
                           ShowShadow(card);
                           SetMeshState(card);
                       }},
    });
}

void PlayerHand::SetMeshState(Card& card) const {
    using enum CardAnimation::MeshState;
    card.CardAnimation->SetCurrentMeshState(IsMainHand ? DoubleSided : OneSided);
    card.CardAnimation->DisableBend();
}

void PlayerHand::ShowShadow(Card& card) const {
    // A card being dragged shows no shadow, even if its place in the row calls for one.
    if (!card.ShowShadow || card.CardDrag->Drag()) {
        card.CardAnimation->HideShadow();
    } else if (Anchor == Anchor::Bot) {
        card.CardAnimation->ShowShadowLeft();
    } else {
        card.CardAnimation->ShowShadowOther();
    }
}

void PlayerHand::HideShadowForNextCard(const Card& currentCard) {
    // Starts at the second card because each is checked against the one before it. If the current
    // card is the last, nothing changes.
    for (std::size_t i = 1; i < _cards.size(); ++i) {
        if (_cards[i - 1]->Is(currentCard.Value())) _cards[i]->CardAnimation->HideShadow();
    }
}

void PlayerHand::GoHit(const CardList& tricksAvailable) {
    // The marks are set for any seat, while `SetHitTime` acts only on the main hand.
    SetValidCards(tricksAvailable);
    SetHitTime(true);
}

void PlayerHand::SetValidCards(const CardList& tricksAvailable) {
    // Clears the marks of an earlier call first. Values that the hand does not hold are passed
    // over by `SetValidCard`.
    for (const Ref<Card>& card : _cards) card->SetValid(false);
    for (const CardValue& value : tricksAvailable) SetValidCard(value);
}

void PlayerHand::SetValidCard(const CardValue& validTrick) {
    if (Card* card = Find(validTrick)) card->SetValid(true);
}

// Works out the marks afresh from the cards on the table and leaves the hit time as it is.
void PlayerHand::Validate(const CardList& cardsOnTable, CardSuit trumpSuit) {
    CardList hand;
    std::ranges::transform(_cards, std::back_inserter(hand), ValueOfView);
    SetValidCards(GameHelper::ValidateHand(hand, cardsOnTable, trumpSuit));
}

void PlayerHand::SetHit(const CardValue& cardValue, tavik::Anchor anchor) {
    HideTutorialHand();
    // Done while the played card is still in `_cards`, since `SetHitTime` reaches only the cards
    // listed there. The turn is closed even if the card is not found.
    SetHitTime(false);
    SetCardsToInvalidState();

    Card* card = Find(cardValue);
    if (!card) return;
    card->SetOpened(IsMainHand);
    card->SetValue(cardValue);
    // Must leave the list before `RebulidCards`, which would otherwise still count it as part of
    // the hand.
    std::erase(_cards, Ref(card));
    Table->ReceiveHitCard(*card, anchor);
    card->CardAnimation->HideShadow();
    // The remaining cards slide together over 0.3 s to close the gap.
    RebulidCards(true);
}

void PlayerHand::SetTutorialCard(const CardValue& hitCard) {
    SetValidCards({hitCard});
    // The value is kept rather than the card, and looked up again after the delay, because the
    // card may have left the hand by then.
    _tutorialHitCard = hitCard;
    Invoke(&PlayerHand::SetTutorialHitCard, kTutorialHandDelay);
}

void PlayerHand::SetTutorialHitCard() {
    const Card* card = _tutorialHitCard ? Find(*_tutorialHitCard) : nullptr;
    if (card && TutorialHand) TutorialHand->SetActive(true).SetPosition(card->Owner().Position() + kTutorialHandOffset);
}

void PlayerHand::SetDefaultState() {
    // Movement is stopped before the cards go back to the pool, so the hand is not still animating
    // while it is emptied.
    KillAllAnimations();
    HideTutorialHand();
    ReturnCardsToPool();
}

Card* PlayerHand::Find(const CardValue& value) const {
    const Ref<Card>* found = FindIf(_cards, [&](const Ref<Card>& card) { return card->Is(value); });
    return found ? found->Get() : nullptr;
}

bool PlayerHand::IsInRow(const Card& card) const {
    return card.Owner().Parent() == CardsContainer.Get();
}

void PlayerHand::SetHitTime(bool hitTime) {
    if (!IsMainHand) return;
    for (const Ref<Card>& card : _cards) card->SetHitTime(hitTime);
}

void PlayerHand::HideTutorialHand() {
    // Cancels the delayed call as well, or the pointing hand could turn up after the card has been
    // played.
    CancelInvoke(&PlayerHand::SetTutorialHitCard);
    if (TutorialHand) TutorialHand->SetActive(false);
}

}  // namespace tavik
