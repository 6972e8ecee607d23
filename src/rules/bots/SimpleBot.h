#pragma once

#include "rules/bots/BotBehaviour.h"

namespace tavik {

/// A bot that only counts: it bids its trumps, Tavik cards and short aces, and plays high or low by what it still
/// needs.
class SimpleBot : public BotBehaviour {
public:
    SimpleBot() : BotBehaviour({0.5f, 0.75f}, {0.75f, 1.25f}) {}

    void Hit(const GameCommandDTO& waitFor, BotArgs args, HitCallback hitCallback) override;

    /// The playable cards, but for the Tavik cards, once for each card on the table that they beat, or do not beat.
    static CardList CulcCardsValidCoverNotT(const CardList& valid, const CardList& table, CardSuit trump);
    static CardList CulcCardsValidNotCoverNotT(const CardList& valid, const CardList& table, CardSuit trump);

private:
    void MakeOrder() override;
    void MakeHit() override;

    int MakeOrderFinal(int sureTricks, int length) const;
    CardValue HitTrumpNotT() const;
    CardValue TakeTavik() const;
    CardValue GiveTavik() const;
    CardValue HitTake() const;
    CardValue HitGive() const;
    CardValue LastTavik(TavikOption option, CardSuit suit = CardSuit::suit_I) const;
};

}  // namespace tavik
