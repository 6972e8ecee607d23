#pragma once

#include <optional>
#include <string_view>

namespace tavik {

/// `rank_I` is a hidden face and `rank_15` a Tavik card; 4 and 16 are what a led Tavik card counts as.
enum class CardRank {
    rank_I = 0,
    rank_4 = 4,
    rank_5,
    rank_6,
    rank_7,
    rank_8,
    rank_9,
    rank_10,
    rank_J,
    rank_Q,
    rank_K,
    rank_A,
    rank_15,
    rank_16
};

/// `suit_I` is no suit. `suit_T` is the suit of the Tavik cards, and as the trump suit it means no trumps.
enum class CardSuit { suit_I, suit_C, suit_S, suit_D, suit_H, suit_T };

/// Following, a Tavik card takes the trick (`Play`) or gives it away (`PutUnder`). Leading, it names a suit and
/// demands the highest card of it (`TakeMax`) or any card of it (`Take`).
enum class TavikOption { Play, PutUnder, TakeMax, Take };

enum class GameRules { Custom, Classic, Yard, Negative };

enum class GameState { PrepareGame, DistributionOnAce, Distribution, Order, Hit, Results, GameDone };

enum class BotType { easy, master, professional };

inline constexpr CardSuit kPlainSuits[] = {CardSuit::suit_C, CardSuit::suit_S, CardSuit::suit_D, CardSuit::suit_H};

constexpr bool IsPlainSuit(CardSuit suit) {
    return suit >= CardSuit::suit_C && suit <= CardSuit::suit_H;
}

constexpr bool NamesSuit(TavikOption option) {
    return option == TavikOption::TakeMax || option == TavikOption::Take;
}

// These travel and are saved under their members' names.
std::string_view NameOf(CardRank rank);
std::string_view NameOf(CardSuit suit);
std::string_view NameOf(GameRules rules);
std::string_view NameOf(GameState state);
std::optional<CardRank> RankNamed(std::string_view name);
std::optional<CardSuit> SuitNamed(std::string_view name);
std::optional<GameRules> RulesNamed(std::string_view name);
std::optional<GameState> StateNamed(std::string_view name);

}  // namespace tavik
