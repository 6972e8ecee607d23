/*
 * Plays a deal to its end with random legal cards. SetPosition turns the deal into start hands, a
 * started trick and a list of unseen cards; each PlayRandom copies the start hands, may redeal
 * those of the other seats, finishes the trick on the table and then plays the rest. Hands are bit
 * sets of places: `held` says which places still have a card, and `ofSuit`, which keeps the places
 * already played, must be masked with it. Seats run from 0 to 3 here.
 */
#include "rules/bots/GameSimulator.h"

#include <bit>

#include "base/Algorithms.h"
#include "rules/GameHelper.h"

namespace tavik {
namespace {

constexpr auto kTavik = static_cast<std::uint8_t>(CardSuit::suit_T);
/// Stands for the trump suit when there is none; no card has it.
constexpr std::uint8_t kNoSuit = 0;

// What a card is worth in a trick, on top of its rank.
constexpr int kLedSuit = 32, kTrump = 64, kWild = 128;

/// For every set of places in a hand: how many it has, and which.
struct PlaceList {
    std::uint8_t count;
    std::array<std::uint8_t, kLongestDeal> places;
};
// Built at compile time, so that picking a card from a set takes one lookup: the set 0b101 gives
// count 2 and places 0 and 2.
constexpr auto kPlaceLists = [] {
    std::array<PlaceList, 1 << kLongestDeal> lists{};
    for (std::size_t set = 0; set < lists.size(); ++set) {
        for (std::uint8_t place = 0; place < kLongestDeal; ++place) {
            if (set >> place & 1) lists[set].places[lists[set].count++] = place;
        }
    }
    return lists;
}();

}  // namespace

inline void GameSimulator::Hand::Put(int place, Face face) {
    faces[place] = face;
    ofSuit[face.suit] |= 1 << place;
}

// Cards must be added in play order, as the first one sets the led suit and `played` gives the
// seat.
inline void GameSimulator::Trick::Add(const Move& move, std::uint8_t trump) {
    Face face = move.face;
    if (played == 0) {
        highestDemanded = move.option == TavikOption::TakeMax;
        if (NamesSuit(move.option)) {
            // A leading Tavik card is turned into a card of the suit it names, with a rank above
            // or below the others, and from here on is weighed like any card of that suit.
            face = {move.optionSuit, static_cast<std::uint8_t>(highestDemanded ? CardRank::rank_16 : CardRank::rank_4)};
        }
        suit = face.suit == kTavik ? kNoSuit : face.suit;
    }
    const bool isTrump = (face.suit == trump) & (trump != kNoSuit);
    // The bonuses form bands wider than the ranks, so an off-suit card cannot beat the led suit,
    // nor the led suit a trump.
    int worth = std::max(isTrump * kTrump, (face.suit == suit) * kLedSuit) + face.rank;
    if (face.suit == kTavik) [[unlikely]] {
        // The latest wild card wins: one played second is worth 128 + 1 = 129 and one played
        // fourth 131. A card put under gets 0 and cannot raise `strength`.
        worth = move.option == TavikOption::PutUnder ? 0 : kWild + played;
    }
    // Not yet brought round to a seat: leader 3 with the second card gives 4, which the callers
    // turn into 0.
    winner = worth > strength ? leader + played : winner;
    strength = std::max(worth, strength);
    ++played;
}

GameSimulator::GameSimulator(GameRules rules, Random& dice) : _deck(GameHelper::GetDeck(rules)), _dice(dice.Next()) {}

GameSimulator::Face GameSimulator::FaceOf(const CardValue& card) {
    return {static_cast<std::uint8_t>(card.Suit), static_cast<std::uint8_t>(card.Rank)};
}

void GameSimulator::SetPosition(const BotArgs& args) {
    _current = args.CurrentPlayerPosition - 1;
    _trump = static_cast<std::uint8_t>(args.PlainTrumpSuit());

    _startHands = {};
    for (const CardValue& card : args.Hands) {
        Hand& hand = _startHands[card.Seat() - 1];
        hand.held |= 1 << hand.size;
        hand.Put(hand.size++, FaceOf(card));
    }

    CardList table = args.Table;
    GameHelper::SortTableCardsByStatus(table, args.CurrentPlayerPosition);
    _startTrick = {.leader = args.LoopLeader - 1};
    for (const CardValue& card : table) {
        _startTrick.Add({0, FaceOf(card), card.Option, static_cast<std::uint8_t>(card.OptionSuit)}, _trump);
    }

    CardList seen = args.Hand(args.CurrentPlayerPosition);
    seen.insert(seen.end(), args.DiscardPile.begin(), args.DiscardPile.end());
    seen.insert(seen.end(), table.begin(), table.end());
    if (args.Trump) seen.push_back(*args.Trump);
    // There may be more unseen cards than places to fill: at the start of a nine-card deal from 38
    // cards, 9 in hand and the trump card leave 28 for the 27 places of the others.
    _unseenCount = 0;
    for (const CardValue& card : _deck) {
        if (!FindIf(seen, [&card](auto& other) { return card.EqualsValue(other); }))
            _unseen[_unseenCount++] = FaceOf(card);
    }
}

inline GameSimulator::Places GameSimulator::Playable(const Hand& hand, const Trick& trick) const {
    Places following = hand.ofSuit[trick.suit] & hand.held;
    if (trick.highestDemanded && following) [[unlikely]] {
        const auto& [count, places] = kPlaceLists[following];
        const auto lower = [&hand](int a, int b) { return hand.faces[a].rank < hand.faces[b].rank; };
        following = 1 << *std::max_element(places.begin(), places.begin() + count, lower);
    }
    // Masks rather than branches: which of the three applies is a coin toss that no predictor learns.
    const Places trumps = hand.ofSuit[_trump] & hand.held;
    // Minus a true comparison has all bits set, so trumps count just when no card follows suit,
    // and the next line opens the whole hand when there is no trump either.
    const Places demanded = following | (trumps & -(following == 0));
    return (demanded | -(demanded == 0) | hand.ofSuit[kTavik]) & hand.held;
}

inline GameSimulator::Move GameSimulator::MakeRandomHit(const Hand& hand, Places validCards, bool emptyTable,
                                                        bool optionsForceTake) {
    const auto& [count, places] = kPlaceLists[validCards];
    const int place = places[_dice.Below(count)];
    Move move{place, hand.faces[place]};
    if (move.face.suit == kTavik) [[unlikely]] {
        const bool takes = optionsForceTake || _dice.Below(2) == 0;
        if (emptyTable) {
            move.option = takes ? TavikOption::TakeMax : TavikOption::Take;
            move.optionSuit = static_cast<std::uint8_t>(_dice.Pick(kPlainSuits));
        } else {
            move.option = takes ? TavikOption::Play : TavikOption::PutUnder;
        }
    }
    return move;
}

// The draws leave the unseen cards in another order, which is as good as any for the next deal.
void GameSimulator::RandomizeHands() {
    Random dice = _dice;
    int left = _unseenCount;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (seat == _current) continue;
        Hand& hand = _hands[seat];
        hand.ofSuit = {};
        // Each drawn card is swapped to the end of the range, which then shrinks by one, so none
        // is dealt twice: of 28 cards the first one drawn goes to index 27, and the next draw is
        // from 0 to 26.
        for (int place = 0, size = hand.size; place < size; ++place, --left) {
            const int drawn = dice.Below(left);
            const Face face = _unseen[drawn];
            _unseen[drawn] = std::exchange(_unseen[left - 1], face);
            hand.Put(place, face);
        }
    }
    // Without this the next deal would start from the same state and repeat the same draws.
    _dice = dice;
}

int GameSimulator::PlayFirstLoop(const Options& options, Outcome& outcome) {
    Trick trick = _startTrick;
    while (trick.played < kSeatCount) {
        const int seat = (trick.leader + trick.played) % kSeatCount;
        Hand& hand = _hands[seat];
        const bool leading = trick.played == 0;
        const Places taviks = hand.ofSuit[kTavik];

        Move move;
        if (options.TavikFirst && seat == _current && taviks) {
            // The highest set bit is the last Tavik card: places 0b1000 have bit width 4, which
            // gives place 3.
            const int last = std::bit_width(taviks) - 1;
            move = {last, hand.faces[last], options.TavikFirstOption,
                    static_cast<std::uint8_t>(options.TavikFirstOptionSuit)};
        } else {
            move =
                MakeRandomHit(hand, leading ? hand.held : Playable(hand, trick), leading, options.SimulateForCalcOrder);
        }
        if (seat == _current) outcome = {move.place, move.option, static_cast<CardSuit>(move.optionSuit)};
        hand.held ^= 1 << move.place;
        trick.Add(move, _trump);
    }
    return trick.winner % kSeatCount;
}

inline int GameSimulator::PlayOneLoop(int leader, bool optionsForceTake) {
    Trick trick{.leader = leader};
#pragma GCC unroll 4
    for (int turn = 0; turn < kSeatCount; ++turn) {
        Hand& hand = _hands[(leader + turn) & 3];
        const Move move =
            MakeRandomHit(hand, turn == 0 ? hand.held : Playable(hand, trick), turn == 0, optionsForceTake);
        hand.held ^= 1 << move.place;
        trick.Add(move, _trump);
    }
    return trick.winner & 3;
}

GameSimulator::Outcome GameSimulator::PlayRandom(const Options& options) {
    _hands = _startHands;
    if (options.RandomizeHands) RandomizeHands();

    Outcome outcome;
    int leader = PlayFirstLoop(options, outcome);
    // Set after the first trick, as PlayFirstLoop overwrites the whole outcome when the current
    // seat plays.
    outcome.Taken = leader == _current;
    // The hands are level again once a trick is complete, so when the leader's runs out the deal
    // is over.
    while (_hands[leader].held) {
        leader = PlayOneLoop(leader, options.SimulateForCalcOrder);
        outcome.Taken += leader == _current;
    }
    return outcome;
}

}  // namespace tavik
