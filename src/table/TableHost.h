#pragma once

#include <string>

#include "core/Anchor.h"
#include "rules/CardValue.h"

namespace tavik {

class Card;
class Object;
class PlayerView;

/// The table's controller as the seats, the deck and the cards see it. They hold no game state of their own.
class TableHost {
public:
    /// The host of the open table. No view can work without one.
    static TableHost& Current();
    static TableHost* Find();

    /// The view of a seat, 1 to 4.
    virtual PlayerView& GetPlayer(int position) = 0;
    /// The booster that shows scores beside the names and dims the cards that may not be played.
    virtual bool Helper1Active() const = 0;

    // The player's own cards.
    virtual void OpenTavikOptionPanel(const CardValue& cardValue) = 0;
    virtual void SendHit(const CardValue& cardValue) = 0;
    virtual void HideShadowForNextCard(const Card& card) = 0;
    virtual void RebulidMainHand() = 0;

    // Reports from the deck.
    virtual void GetDistribution() = 0;
    virtual void DistributionDone() = 0;
    virtual void GrabDistributedCards(CardSuit trumpSuit) = 0;
    virtual void GrabDistributedCards(int dealer, CardSuit trumpSuit) = 0;
    virtual void DistributionSplitDone(int dealer, CardSuit trumpSuit) = 0;
    virtual void UpdateScoreNamesColor() = 0;

    // The rest of the screen.
    virtual void AddStatusMessage(const std::string& message) = 0;
    virtual void ShowYourTurn() = 0;
    virtual void ShowYourTurnIfNeeded() = 0;
    virtual void HideYourTurn() = 0;
    virtual void MinimizeChats() = 0;
    /// Only the chat panels that came up before `time`, in game seconds.
    virtual void MinimizeChatsShownBefore(double time) = 0;

    /// The side of the screen of the seat that a place code (1 to 12) belongs to.
    Anchor SideOf(int placeCode);

protected:
    ~TableHost() = default;

    /// Makes this the current host for as long as `self`, the object that implements it, exists.
    void BecomeTableHost(Object& self);
};

}  // namespace tavik
