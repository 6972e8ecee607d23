/*
 * Works out penalties, premiums and totals for a score sheet split into pools of deals.
 * InterpreteScore() cuts the rows into pools and passes each to CalcPool(), which marks the cells,
 * sums them and returns the subtotal as the last row. That subtotal is then added to
 * TotalScoreLine, which starts afresh on each run. Within a pool the order matters: zero penalties
 * first, then premiums, then the sums that depend on both marks.
 */
#include "rules/score/ScoreInterpreter.h"

#include <span>

#include "base/Algorithms.h"

namespace tavik {
namespace {

constexpr int kLeastBestScore = 100;
constexpr int kZerosPerPenalty = 3;
constexpr int kMostPenalties = 2;

/// The seat's best score that still stands in the first `count` rows; of equal ones, the later.
ScorePoint* BestScore(std::span<ScoreLine> rows, int count, int seat) {
    ScorePoint* best = nullptr;
    for (ScoreLine& row : rows.first(count)) {
        ScorePoint& point = row.ScorePoints[seat];
        // Starting from the minimum with >= lets a score of exactly 100 qualify and gives ties to
        // the later row: 150, 100, 150 picks the third. Struck scores are skipped, so a second
        // penalty hits a different one.
        if (!point.Debited && point.Score >= (best ? best->Score : kLeastBestScore)) best = &point;
    }
    return best;
}

void ApplyZeroPenalties(std::span<ScoreLine> rows, int seat) {
    std::vector<int> zeros;
    for (int i = 0; i < CountOf(rows); ++i) {
        ScorePoint& point = rows[i].ScorePoints[seat];
        point.HishtUsed = point.Debited = false;
        if (point.Score == 0) zeros.push_back(i);
    }
    // Only full groups of three count, and two groups at most. Zeros in rows 1, 3, 4 and 6 give
    // min(4 / 3, 2) * 3 = 3: the zeros in rows 1, 3 and 4 are marked, the best score in rows 0 to
    // 3 is struck, and row 6 stays unmarked.
    const int counted = std::min(CountOf(zeros) / kZerosPerPenalty, kMostPenalties) * kZerosPerPenalty;
    for (int i = 0; i < counted; ++i) {
        ScorePoint& zero = rows[zeros[i]].ScorePoints[seat];
        zero.HishtUsed = zero.Debited = true;
        if ((i + 1) % kZerosPerPenalty != 0) continue;
        if (ScorePoint* best = BestScore(rows, zeros[i], seat)) best->Debited = true;
    }
}

// Needs TakenSuccess set in the subtotal for all seats, as each seat is compared with its
// neighbours. If only seats 2 and 3 made every bid, seat 2 gets the premium, seat 3 is neither
// struck nor rewarded, and the seat after 3 loses its best score.
void ApplyPremiums(std::span<ScoreLine> rows, const ScoreLine& pool) {
    const auto madeEveryBid = [&pool](int seat) { return pool.ScorePoints[WrapSeat(seat)].TakenSuccess; };
    const auto bestOf = [rows](int seat) { return BestScore(rows, CountOf(rows) - 1, WrapSeat(seat)); };
    for (const int seat : kSeats) {
        if (!madeEveryBid(seat)) continue;
        if (ScorePoint* best = bestOf(seat + 1); best && !madeEveryBid(seat + 1)) best->Debited = true;
        if (ScorePoint* best = bestOf(seat); best && !madeEveryBid(seat - 1)) best->Premium = true;
    }
}

// A premium score counts twice and a struck one not at all: 200 with a premium, 150, and a struck
// 300 give 550.
int Subtotal(std::span<const ScoreLine> rows, int seat) {
    std::int64_t sum = 0;
    for (const ScoreLine& row : rows) {
        const ScorePoint& point = row.ScorePoints[seat];
        if (!point.Debited) sum += point.Score * (point.Premium ? 2LL : 1LL);
    }
    return Saturate(sum);
}

}  // namespace

std::vector<ScoreLine> ClassicScoreInterpreter::InterpreteScore(const std::vector<ScoreLine>& rows) {
    std::vector<ScoreLine> lines;
    TotalScoreLine = ScoreLine(false, ScoreLineType::TotalScore);
    int first = 0;
    // With pools {3, 7} and 6 rows, the second pool covers rows 4 and 5 with a length of 4. It
    // yields two deals, two empty rows, a subtotal and a total, which is not complete because end
    // is 6 and last is 7.
    for (const int last : _pools) {
        if (first >= CountOf(rows)) break;
        const int end = std::min(last + 1, CountOf(rows));
        const std::vector<ScoreLine> pool = CalcPool({rows.begin() + first, rows.begin() + end}, last - first + 1);
        lines.insert(lines.end(), pool.begin(), pool.end());

        for (const int seat : kSeats) {
            int& total = TotalScoreLine.ScorePoints[seat].Score;
            total = Saturate(0LL + total + pool.back().ScorePoints[seat].Score);
        }
        if (first > 0) {
            for (ScorePoint& point : lines.emplace_back(TotalScoreLine).ScorePoints.Values) point.Complete = end > last;
        }
        first = last + 1;
    }
    return lines;
}

// Takes the rows by value, so the marks never reach the caller's rows.
std::vector<ScoreLine> ClassicScoreInterpreter::CalcPool(std::vector<ScoreLine> rows, int length) {
    const bool complete = CountOf(rows) == length;
    ScoreLine pool(false, ScoreLineType::SupportingScore);
    for (const int seat : kSeats) {
        ApplyZeroPenalties(rows, seat);
        pool.ScorePoints[seat].Complete = complete;
        pool.ScorePoints[seat].TakenSuccess =
            std::ranges::all_of(rows, [seat](const ScoreLine& row) { return row.ScorePoints[seat].TakenSuccess; });
    }
    // Premiums wait for the whole pool, because a seat that has made every bid so far can still
    // miss one.
    if (complete && !rows.empty()) ApplyPremiums(rows, pool);
    for (const int seat : kSeats) pool.ScorePoints[seat].Score = Subtotal(rows, seat);

    while (CountOf(rows) < length) rows.emplace_back(true, ScoreLineType::Normal);
    // The padding rows are added after the marking, since their scores of 0 would otherwise count
    // as zeros towards a penalty.
    rows.push_back(pool);
    return rows;
}

}  // namespace tavik
