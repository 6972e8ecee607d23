/*
 * Checks the card rules and the reading of a game command against short texts. Cards and tricks
 * are written in a shorthand such as 7H or T2:takeH, and results are turned back into it, so a
 * comparison covers order as well as content. The command tests start from JSON and look at the
 * object built, or at its absence.
 */
#include <gtest/gtest.h>

#include "rules/Cards.h"
#include "rules/GameCommandDTO.h"

namespace tavik {
namespace {

using enum CardSuit;

// With 9H led and spades trump, 7H T1 AS QH leaves 7H T1 QH: hearts must be followed, though T1
// may still be played. Without a heart, 8S 7D T1 AS leaves T1 and the two trumps, T1 now first.
TEST(Rules, PlayableCards) {
    const struct {
        const char *table, *hand;
        CardSuit trump;
        const char* playable;
    } cases[] = {
        {"", "7H T1 AS", suit_S, "7H T1 AS"},        {"9H KC 6D", "7H T1 AS QH", suit_S, "7H T1 QH"},
        {"9H", "8S 7D T1 AS", suit_S, "T1 8S AS"},   {"9H", "8C T2 7D", suit_S, "T2 8C 7D"},
        {"9H", "8C T2 7D", suit_T, "T2 8C 7D"},      {"T2:maxH", "7H AH T1 8S", suit_S, "T1 AH"},
        {"T2:maxH", "7D 8S", suit_S, "8S"},          {"T2:takeH 9C", "7H AH 8S", suit_S, "7H AH"},
        {"T2:maxT", "7H T1 8S", suit_T, "T1 7H 8S"}, {"T2:under", "7H", suit_S, ""},
    };
    for (const auto& [table, hand, trump, playable] : cases) {
        CardList trick = Trick(table);
        // ValidateHand gets the trick in the reverse of the written order, while CalculateWinner
        // gets it as written.
        std::ranges::reverse(trick);
        EXPECT_EQ(Shorthand(GameHelper::ValidateHand(Cards(hand), trick, trump)), playable) << table << " | " << hand;
    }
}

// T1:maxS beats AS but loses to the trump 6D. After T1:takeS a 6S wins, being of the suit named;
// with neither spade nor trump against it, T1 keeps the trick.
TEST(Rules, TrickWinner) {
    const struct {
        const char* trick;
        CardSuit trump;
        const char* winner;
    } cases[] = {
        {"9H 7H AS AC", suit_D, "9H"},       {"9H KH 6D 7D", suit_D, "7D"},       {"9H AS AC 10H", suit_T, "10H"},
        {"T1:maxS AS 6D KC", suit_D, "6D"},  {"T1:maxS AS 7C KC", suit_D, "T1"},  {"T1:maxS AS 6D T2", suit_D, "T2"},
        {"T1:takeS AH 6S KC", suit_D, "6S"}, {"T1:takeS AH 6H KC", suit_D, "T1"}, {"6H T1 AD T2", suit_D, "T2"},
        {"6H T1 AD T2:under", suit_D, "T1"}, {"6H T1:under 7S 8S", suit_T, "6H"}, {"T1:maxI AH 6D 7C", suit_D, "6D"},
    };
    for (const auto& [trick, trump, winner] : cases) {
        EXPECT_EQ(Shorthand(*GameHelper::CalculateWinner(Trick(trick), trump)), winner) << trick;
    }
    // Two cards give no winner, so the result must be tested before it is dereferenced.
    EXPECT_FALSE(GameHelper::CalculateWinner(Trick("9H 7H"), suit_D));
}

TEST(Rules, AHandIsLaidOutTaviksFirstThenTrumpsThenBySuit) {
    CardList hand = Cards("7S T2 9C AH 6D AS KC T1 8H 10D");
    // The hidden 10D has no place in the expected text: ten cards go in, nine are named.
    hand.back().HideFace();
    EXPECT_EQ(Shorthand(GameHelper::SortCards(hand, suit_C, std::identity())), "T2 T1 KC 9C AH 8H 6D AS 7S");
}

TEST(GameCommand, ReadsTheServersOrderAndItsDefaults) {
    const auto command = GameCommandDTO::FromJson(Json::Parse(R"({
        "type": "update_game", "position": null, "won": [2, 4, 4], "penalty_type": "X100", "deck_type": "?",
        "players": [{"id": 1, "uid": "a", "league": "gold", "avatar": "0", "place_1": 3, "place_2": 2},
                    {"id": 2, "uid": "b", "league": "tavik", "position": 3}],
        "confirm": {"b": false}, "orders": {"2": 0},
        "score_list": [{"1": 50}, {"1": 150, "5": 2, "9": 2, "17": 1, "18": 1}, {"1": 10, "5": 0, "9": 1}],
        "trump": "suit_H", "trumprank": "rank_9",
        "cards": [{"id": "x", "status": 2, "rank": "5", "suit": "suit_H", "color": 1, "option_suit": null},
                  {"id": "y", "status": 7, "rank": "rank_A", "suit": "suit_C"},
                  {"id": "z", "status": 15, "rank": "rank_I", "suit": "suit_I"}]})"));
    ASSERT_TRUE(command);
    EXPECT_EQ(command->Position, 1);
    EXPECT_EQ(command->GameRules, GameRules::Yard);
    EXPECT_EQ(command->GameLeader, -1);
    EXPECT_EQ(command->PenaltyType, PenaltyType::x100);
    // The list comes out turned round, 2, 4, 4 as 4, 4, 2, while Takens counts the same entries by
    // seat: seat 2 once, seat 4 twice.
    EXPECT_EQ(command->WonList, (std::vector{4, 4, 2}));
    EXPECT_EQ(command->Takens, (SeatMap<int>{{2, 1}, {4, 2}}));
    EXPECT_EQ(command->Orders, (SeatMap<int>{{2, 0}}));
    // The player sent second, at position 3, comes first here; the 3 + 2 games below belong to the
    // one sent first.
    EXPECT_EQ(command->GetPlayer(3), &command->Players.at(0));
    EXPECT_EQ(command->Players.at(1).GamesTotal, 5);
    EXPECT_EQ(command->Players.at(1).Avatar, "");
    EXPECT_EQ(command->Confirm, (std::map<std::string, bool>{{"b", false}}));
    ASSERT_EQ(command->ScoreList.size(), 2);
    EXPECT_EQ(command->ScoreList[1].ScorePoints[1], (ScorePoint{150, 2, 2, true, 2}));
    EXPECT_EQ(Shorthand(command->Hands) + '|' + Shorthand(command->Table) + '|' + Shorthand(*command->Trump),
              "T1|AC|9H");
    EXPECT_TRUE(command->Deck.empty() && command->LastTrick.empty());
}

// One bad name refuses the whole command, even beside a good one: a valid trump does not save the
// unknown trumprank.
TEST(GameCommand, IsNotBuiltWhenANameIsUnknown) {
    for (const char* text : {R"({"trump": "hearts"})", R"({"cards": [{"rank": "rank_3", "suit": "suit_H"}]})",
                             R"({"players": [{"league": 2}]})", R"({"trump": "suit_H", "trumprank": "high"})"}) {
        EXPECT_FALSE(GameCommandDTO::FromJson(Json::Parse(text))) << text;
    }
}

}  // namespace
}  // namespace tavik
