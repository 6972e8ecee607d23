/*
 * Checks scoring from a single deal up to the final places. Score tables for the four seats are
 * written as text, turned into score lines by Rows, run through the pool rules and turned back
 * into text by Marked, so a failure shows which score was struck out or doubled. The later tests
 * feed whole games to an interpreter and read its total line, which has to be done after
 * InterpreteScore has run.
 */
#include <gtest/gtest.h>

#include "rules/Cards.h"
#include "rules/score/ScoreInterpreter.h"

namespace tavik {
namespace {

using enum GameRules;

// In a deal of five, a met bid of 2 gives 150 under Classic, and 5 out of 5 gives 500. Taking too
// many pays 10 a trick, so bid 1 and taken 4 is 40. Negative charges 100 for each trick short: bid
// 3 and taken 1 is -200.
TEST(Score, OfADeal) {
    const struct {
        GameRules rules;
        int bid, taken, score;
    } cases[] = {{Classic, 5, 5, 500},   {Classic, 2, 2, 150}, {Classic, 0, 0, 50},  {Classic, 3, 1, 10},
                 {Classic, 1, 4, 40},    {Classic, 2, 0, 0},   {Yard, 2, 0, -200},   {Yard, 0, 0, 50},
                 {Negative, 3, 1, -200}, {Negative, 0, 0, 50}, {Negative, 1, 2, 20}, {Negative, 4, 4, 400},
                 {Custom, 2, 2, 0}};
    for (const auto& [rules, bid, taken, score] : cases) {
        EXPECT_EQ(DealScore(rules, bid, taken, 5), score) << NameOf(rules) << ' ' << bid << ' ' << taken;
    }
}

/// One text for each seat, of its scores deal by deal; a score below 50 is a missed bid.
using Columns = std::array<std::string, kSeatCount>;

std::vector<ScoreLine> Rows(const Columns& columns) {
    // The first seat's text sets the number of rows. A longer text for another seat makes at()
    // throw, and a shorter one leaves default points.
    std::vector<ScoreLine> rows(Split(columns[0], ' ').size(), {false, ScoreLineType::Normal});
    for (const int seat : kSeats) {
        for (int row = 0; const std::string& word : Split(columns[seat - 1], ' ')) {
            rows.at(row++).ScorePoints[seat] = {.Score = std::stoi(word), .TakenSuccess = std::stoi(word) >= 50};
        }
    }
    return rows;
}

/// The same with "x" after what is struck out, "!" after what counts twice, and "=" before the subtotal.
Columns Marked(const std::vector<ScoreLine>& pool) {
    Columns columns;
    for (const int seat : kSeats) {
        for (const ScoreLine& row : pool) {
            const ScorePoint& point = row.ScorePoints[seat];
            // Rows marked empty are passed over, so the text holds played deals and subtotals
            // alone.
            if (row.Empty) continue;
            if (row.Type == ScoreLineType::SupportingScore) {
                columns[seat - 1] += '=' + std::to_string(point.Score);
            } else {
                columns[seat - 1] += std::to_string(point.Score) + (point.Debited ? "x " : point.Premium ? "! " : " ");
            }
        }
    }
    return columns;
}

// In the first case seat 4 met every bid, so its best score before the last deal counts twice, the
// later of two equal ones: 100 becomes 200 and the sum 1450. Seat 1 has 300 and 200 struck out,
// leaving 150 + 90 + 250 = 490. In the third case four deals of eight are played, so seat 1 gets
// no doubling and stays at 400.
TEST(Score, PoolRules) {
    const struct {
        int length;
        Columns scores, marked;
    } cases[] = {
        {8,
         {"0 150 0 300 0 200 90 250", "200 0 0 100 0 0 0 0", "0 0 0 500 10 10 10 10", "50 100 100 50 50 50 50 900"},
         {"0x 150 0x 300x 0x 200x 90 250 =490", "200x 0x 0x 100x 0x 0x 0x 0x =0", "0x 0x 0x 500 10 10 10 10 =540",
          "50 100 100! 50 50 50 50 900 =1450"}},
        {4,
         {"100 200 50 50", "300 50 50 50", "150 10 100 400", "10 90 10 200"},
         {"100 200! 50 50 =600", "300 50 50 50 =450", "150x 10 100 400 =510", "10 90 10 200 =310"}},
        {8,
         {"100 200 50 50", "300 0 0 0", "150 10 100 400", "10 90 10 200"},
         {"100 200 50 50 =400", "300x 0x 0x 0x =0", "150 10 100 400 =660", "10 90 10 200 =310"}},
    };
    for (const auto& [length, scores, marked] : cases) {
        EXPECT_EQ(Marked(ClassicScoreInterpreter::CalcPool(Rows(scores), length)), marked);
    }
}

TEST(Score, TheSheetGrowsPoolByPool) {
    const ScoreLine deal = Rows({"10", "20", "20", "30"}).front();
    ClassicScoreInterpreter interpreter(ScoreInterpreter::PoolsOf(false));
    // Rows arrive a pool at a time: the first deal already brings 9, the ninth 15. Deals beyond
    // the 24th add neither rows nor score.
    for (const auto& [deals, rows] : {std::pair{0, 0}, {1, 9}, {8, 9}, {9, 15}, {24, 31}, {30, 31}}) {
        const auto sheet = interpreter.InterpreteScore(std::vector(deals, deal));
        EXPECT_EQ(CountOf(sheet), rows) << deals;
        EXPECT_EQ(interpreter.TotalScoreLine.ScorePoints[1].Score, 10 * std::min(deals, 24));
        // With no deals the sheet is empty and back() would be undefined, so the early counts are
        // left out.
        if (deals > 8) EXPECT_EQ(sheet.back().ScorePoints[1].Complete, deals >= 24);
    }
    const ScoreLine& total = interpreter.TotalScoreLine;
    // Seats 2 and 3 tie at 480 and share place 2; place 3 is then not given, and seat 1 with 240
    // is fourth.
    EXPECT_EQ((std::array{total.CalcPlace(1), total.CalcPlace(2), total.CalcPlace(3), total.CalcPlace(4)}),
              (std::array{4, 2, 2, 1}));
}

TEST(Score, TheDebugFinishGivesThePlaceAskedFor) {
    EXPECT_TRUE(
        GameHelper::GetPrecalculatedScoreList(1, 1, false).starts_with(R"([{"order": [4,0,1,1] ,"won": [4,0,0,0] },)"));
    for (const int place : kSeats) {
        std::vector<ScoreLine> rows;
        const Json deals = Json::Parse(GameHelper::GetPrecalculatedScoreList(3, place, true));
        for (const Json& deal : deals.Items()) {
            SeatMap<int> bids, tricks;
            for (const int seat : kSeats) {
                // The JSON arrays start at 0 and seats at 1, hence the shift.
                bids[seat] = deal["order"].Ints().at(seat - 1);
                tricks[seat] = deal["won"].Ints().at(seat - 1);
            }
            rows.emplace_back(Yard, bids, tricks, SeatMap<int>(), kLongestDeal);
        }
        // The true here matches the one passed to GetPrecalculatedScoreList, so the deals and the
        // pools describe the same kind of game.
        ClassicScoreInterpreter interpreter(ScoreInterpreter::PoolsOf(true));
        interpreter.InterpreteScore(rows);
        EXPECT_EQ(interpreter.TotalScoreLine.CalcPlace(3), place);
    }
}

}  // namespace
}  // namespace tavik
