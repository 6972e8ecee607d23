#pragma once

#include <functional>

#include "base/Random.h"
#include "base/Ref.h"

namespace tavik {

class Card;
class Pilot;
class TavikGame;

/// Plays at the table for a pilot: random legal moves, made by tapping the real panels and dragging the real cards.
class Autoplay {
public:
    explicit Autoplay(Pilot& pilot, std::uint64_t seed = 1) : _pilot(pilot), _dice(seed) {}

    /// Makes the move that the table is waiting for, if it is waiting for one.
    bool Move();
    /// Throws when the table has not wanted a move for minutes on end.
    void PlayUntil(const std::function<bool()>& reached);
    /// Until the final record has come, or the tutorial shows its last popup.
    void PlayGame();

    /// A card of the own hand that may be played now, or null.
    Card* PlayableCard();
    void DragToTable(const Card& card);

private:
    bool Bid(TavikGame& game);
    bool Choose(TavikGame& game);
    bool ReadTutorial();

    Pilot& _pilot;
    Random _dice;
};

}  // namespace tavik
