#pragma once

#include <array>
#include <cstdint>

#include "base/Random.h"
#include "rules/bots/BotArgs.h"

namespace tavik {

/// Plays out the rest of a deal at random, many times over, and counts one seat's tricks.
///
/// A hand is a row of at most nine cards with a bit set of its places for each suit, so the playable cards are one
/// mask and a random pick among them is one table look-up. A play-out allocates nothing.
class GameSimulator {
public:
    struct Options {
        /// Deals the other seats anew from the cards that the current player has not seen.
        bool RandomizeHands = true;
        /// For a bid: every Tavik card tries to take its trick.
        bool SimulateForCalcOrder = false;
        /// The current player opens with a Tavik card played this way.
        bool TavikFirst = false;
        TavikOption TavikFirstOption = TavikOption::Play;
        CardSuit TavikFirstOptionSuit = CardSuit::suit_I;
    };

    struct Outcome {
        /// The card that the current player played first, as an index into their hand, and its option.
        int HitCard = 0;
        TavikOption Option = TavikOption::Play;
        CardSuit OptionSuit = CardSuit::suit_I;
        /// Their tricks, from the current one to the end of the deal.
        int Taken = 0;
    };

    GameSimulator(GameRules rules, Random& dice);

    /// Where the play-outs start: the seat to move, the trick's leader, the trump, the hands, the table and the
    /// discards of a running game.
    void SetPosition(const BotArgs& args);
    Outcome PlayRandom(const Options& options);

private:
    using Places = std::uint16_t;

    struct Face {
        std::uint8_t suit = 0, rank = 0;
    };

    struct Hand {
        std::array<Face, 9> faces{};
        std::array<Places, 6> ofSuit{};
        Places held = 0;
        int size = 0;

        void Put(int place, Face face);
    };

    struct Move {
        int place;
        Face face;
        TavikOption option = TavikOption::Play;
        std::uint8_t optionSuit = 0;
    };

    struct Trick {
        int leader = 0;  // seats count from 0 here
        int played = 0;
        int winner = 0;
        int strength = 0;
        std::uint8_t suit = 0;
        bool highestDemanded = false;

        void Add(const Move& move, std::uint8_t trump);
    };

    static Face FaceOf(const CardValue& card);

    void RandomizeHands();
    /// Each returns the trick's winner.
    int PlayFirstLoop(const Options& options, Outcome& outcome);
    int PlayOneLoop(int leader, bool optionsForceTake);
    Places Playable(const Hand& hand, const Trick& trick) const;
    Move MakeRandomHit(const Hand& hand, Places validCards, bool emptyTable, bool optionsForceTake);

    CardList _deck;
    Random _dice;

    // The position.
    std::array<Hand, kSeatCount> _startHands;
    Trick _startTrick;
    std::array<Face, 38> _unseen{};
    int _unseenCount = 0;
    int _current = 0;
    std::uint8_t _trump = 0;

    std::array<Hand, kSeatCount> _hands;
};

}  // namespace tavik
