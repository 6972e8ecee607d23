#pragma once

#include <vector>

#include "rules/CardValue.h"

namespace tavik {

/// The deal as it stands when a bot is asked for a move. It holds every hand; the bots look only at their own.
struct BotArgs {
    /// `OrderDenied` before the last bidder's turn.
    static constexpr int kNoDeniedOrder = -10;

    bool Short = false;
    GameRules Rules = GameRules::Classic;
    int GamePhase = 0;
    int GameLeader = 0;
    int Split = 0;
    SeatMap<int> Orders;
    SeatMap<int> Takens;
    std::vector<int> WonList;
    CardList Deck;
    CardList Hands;
    /// Not in play order.
    CardList Table;
    /// The tricks before the last one.
    CardList DiscardPile;
    std::optional<CardValue> Trump;
    CardSuit TrumpSuit = CardSuit::suit_I;
    std::vector<int> OrdersAvailable;
    int OrderDenied = kNoDeniedOrder;
    int LenghtDistribution = 0;
    /// The seat that leads the current trick.
    int LoopLeader = 0;
    CardList CurrentHand;
    CardList ValidCurrentHand;
    int CurrentPlayerPosition = 0;

    CardList Hand(int position) const;
    /// A negative position is the seat to move.
    int Ordered(int position = -1) const { return ValueOf(Orders, position < 0 ? CurrentPlayerPosition : position); }
    int Taken(int position = -1) const { return ValueOf(Takens, position < 0 ? CurrentPlayerPosition : position); }
    int OrderedTotal() const;
    /// The tricks that players have taken beyond their bids.
    int OverTaken() const;
    /// The trump suit, or `suit_I` in a deal without trumps.
    CardSuit PlainTrumpSuit() const { return IsPlainSuit(TrumpSuit) ? TrumpSuit : CardSuit::suit_I; }
};

}  // namespace tavik
