/*
 * Translates the game's enums to names and back. Both directions share one table per enum, in
 * which a name's index is the member's number, so a change to an enum needs the same change in its
 * table.
 */
#include "rules/GameEnums.h"

#include "base/EnumNames.h"

namespace tavik {
namespace {

// The blanks fill the unused numbers 1 to 3, so that "rank_4" sits at index 4 and "rank_15" at 15.
// Without them every later rank would shift.
constexpr std::string_view kRanks[] = {"rank_I", "",       "",       "",        "rank_4",  "rank_5",
                                       "rank_6", "rank_7", "rank_8", "rank_9",  "rank_10", "rank_J",
                                       "rank_Q", "rank_K", "rank_A", "rank_15", "rank_16"};
// The plain suits must stay together at 1 to 4, as `IsPlainSuit` tests that range.
constexpr std::string_view kSuits[] = {"suit_I", "suit_C", "suit_S", "suit_D", "suit_H", "suit_T"};
constexpr std::string_view kRules[] = {"Custom", "Classic", "Yard", "Negative"};
constexpr std::string_view kStates[] = {"PrepareGame", "DistributionOnAce", "Distribution", "Order",
                                        "Hit",         "Results",           "GameDone"};

}  // namespace

std::string_view NameOf(CardRank rank) {
    return NameIn(kRanks, rank);
}

std::optional<CardRank> RankNamed(std::string_view name) {
    return MemberNamed<CardRank>(kRanks, name);
}

std::string_view NameOf(CardSuit suit) {
    return NameIn(kSuits, suit);
}

std::optional<CardSuit> SuitNamed(std::string_view name) {
    return MemberNamed<CardSuit>(kSuits, name);
}

std::string_view NameOf(GameRules rules) {
    return NameIn(kRules, rules);
}

std::optional<GameRules> RulesNamed(std::string_view name) {
    return MemberNamed<GameRules>(kRules, name);
}

std::string_view NameOf(GameState state) {
    return NameIn(kStates, state);
}

std::optional<GameState> StateNamed(std::string_view name) {
    return MemberNamed<GameState>(kStates, name);
}

}  // namespace tavik
