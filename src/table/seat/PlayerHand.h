#pragma once

#include <optional>
#include <vector>

#include "core/Anchor.h"
#include "core/ui/AnimationKiller.h"
#include "table/card/Card.h"
#include "table/seat/HandRow.h"

namespace tavik {

class CardsOnTable;

/// The cards of one seat, in a row at its side of the screen. The player's own are face up and can be played.
class PlayerHand : public AnimationKiller {
public:
    tavik::Anchor Anchor = tavik::Anchor::Bot;
    float CardsScale = kHandCardScale;
    bool IsMainHand = false;
    /// The width of the row.
    float CardsBlockWidth = 0;
    /// Where the row rests.
    Ref<Node> CardsCenter;
    /// The parent of the cards once they are in the row.
    Ref<Node> CardsContainer;
    /// Where dealt cards land.
    Ref<Node> DistributionDestination;
    /// Where they are gathered, off the screen, to be put in order.
    Ref<Node> DistributionDestination2;
    /// The tutorial's pointing hand; the other seats have none.
    Ref<Node> TutorialHand;
    Ref<CardsOnTable> Table;

    void Init();
    int CardsCount() const { return static_cast<int>(_cards.size()); }
    /// From left to right.
    const Cards& GetCards() const { return _cards; }

    void ReceiveDistributedCard(Card& card, tavik::Anchor startAnchor, int index, float delay);
    void GrabDistributedCards(CardSuit trumpSuit);
    /// Rebuilds the hand without animation.
    void SetCards(const CardList& cardValues, CardSuit trumpSuit);
    /// Puts the list in the player's preferred order; `RebulidCards` then moves the cards.
    void SortCards(CardSuit trumpSuit);
    void RebulidCards(bool animated);
    void HideShadowForNextCard(const Card& currentCard);

    /// The seat's turn has come; `tricksAvailable` are the cards that it may play.
    void GoHit(const CardList& tricksAvailable);
    void SetValidCards(const CardList& tricksAvailable);
    void SetValidCard(const CardValue& validTrick);
    void SetCardsToInvalidState() { SetValidCards({}); }
    /// Marks the playable cards by the rules rather than by the server's word.
    void Validate(const CardList& cardsOnTable, CardSuit trumpSuit);
    /// Sends the card to the table, if the hand holds it.
    void SetHit(const CardValue& cardValue, tavik::Anchor anchor);

    /// Only this card may be played, and the pointing hand shows it.
    void SetTutorialCard(const CardValue& hitCard);
    void SetTutorialHitCard();
    void HideTutorialHand();

    void ReturnCardsToPool() { ReturnToPool(_cards); }
    void SetDefaultState();

private:
    Card* Find(const CardValue& value) const;
    bool IsInRow(const Card& card) const;
    void CardsGrabed();
    void SetHitTime(bool hitTime);
    /// Sizes the player's row for the screen, and takes a resting row along when its place moves.
    void FitScreen();

    std::vector<RowPlace> LayOutRow() const;
    void Place(Card& card, Vec3 position, bool animated);
    void SetMeshState(Card& card) const;
    void ShowShadow(Card& card) const;

    Cards _cards;
    CardSuit _trumpSuit = CardSuit::suit_I;
    std::optional<CardValue> _tutorialHitCard;
};

}  // namespace tavik
