/*
 * Lets four bots play full games against each other and reports the average total of each.
 * Tournament numbers the bots 0 to 3 and keeps apart from that the seat each one has in the
 * current game. A bot's answer may arrive later through a callback, so the application is stepped
 * until it does, and the game moves on one answer at a time.
 */
#include <benchmark/benchmark.h>

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "rules/bots/BruteForceBot.h"
#include "rules/bots/Level2V2Bot.h"
#include "rules/bots/RandomBot.h"
#include "rules/local/SinglePlayerGame.h"
#include "rules/score/ScoreInterpreter.h"

namespace tavik {
namespace {

/// A table of the three bot levels and a random player.
class Tournament : public Component {
public:
    // In the order of _bots, because MeanScore pairs names and totals by position.
    static constexpr const char* kNames[] = {"random", "easy", "master", "professional"};

    void OnAdded() override {
        auto &master = Owner().Add<BruteForceBot>(), &professional = Owner().Add<BruteForceBot>();
        master.SetRange(BruteForceBot::kMaster);
        professional.SetRange(BruteForceBot::kProfessional);
        _bots = {&Owner().Add<RandomBot>(), &Owner().Add<Level2V2Bot>(), &master, &professional};
    }

    /// The totals of one full Classic game, in the order of `kNames`. Seats are drawn, since neighbours matter.
    std::array<int, kSeatCount> PlayGame() {
        // Reorders the bot numbers in place. They remain a permutation, so every bot has exactly
        // one seat.
        App().Dice().Shuffle(_botAt.Values);
        _game.Initialize({}, 1, 1, GameRules::Classic, false);
        while (_game.IsNextDistributionAvailable()) PlayDeal();

        ClassicScoreInterpreter sheet(ScoreInterpreter::PoolsOf(false));
        sheet.InterpreteScore(_game.GetUpdateGame().ScoreList);
        std::array<int, kSeatCount> totals{};
        // Turns seats back into bots: if bot 3 sits on seat 2, the score of seat 2 goes to
        // totals[3].
        for (const int seat : kSeats) totals[_botAt[seat]] = sheet.TotalScoreLine.ScorePoints[seat].Score;
        return totals;
    }

private:
    void PlayDeal() {
        _game.GetDistribution();
        while (_game.IsNextForOrderAvailable())
            Ask(_game.GetWaitForOrder(), &BotBehaviour::Order, &SinglePlayerGame::MakeOrder);
        while (_game.IsNextForHitAvailable())
            Ask(_game.GetWaitForHit(), &BotBehaviour::Hit, &SinglePlayerGame::MakeHit);
        _game.GetResults();
    }

    // Puts one request to the bot on the seat whose turn it is, and hands its answer to the game.
    // Orders and hits share this code; Move is deduced from the game's method.
    template <class Request, class Move>
    void Ask(const GameCommandDTO& turn, Request request, void (SinglePlayerGame::*make)(int, Move)) {
        // The callback refers to this local variable, so Ask must not return before the answer has
        // come.
        bool answered = false;
        (_bots[_botAt[turn.WaitFor]]->*request)(turn, _game.GetBotArgs(), {*this, [&](int seat, Move move) {
                                                                               (_game.*make)(seat, move);
                                                                               answered = true;
                                                                           }});
        while (!answered) App().Step(0.3);  // NOLINT(bugprone-infinite-loop): a step brings the answer
    }

    SinglePlayerGame _game{App().Dice()};
    std::array<BotBehaviour*, kSeatCount> _bots{};
    // Indexed by seat, with the bot's number as the value.
    PerSeat<int> _botAt{{0, 1, 2, 3}};
};

/// Not a speed: its counters are each level's mean total.
void MeanScore(benchmark::State& state) {
    Application app;
    auto& tournament = app.Root().AddChild().Add<Tournament>();
    for ([[maybe_unused]] auto game : state) {
        const log::Capture quiet;
        for (int bot = 0; const int total : tournament.PlayGame()) state.counters[Tournament::kNames[bot++]] += total;
    }
    // The loop has only summed up the totals. This flag has the library divide them by the number
    // of iterations, which here is the number of games.
    for (auto& [name, counter] : state.counters) counter.flags = benchmark::Counter::kAvgIterations;
}
// The fixed count makes every run average 300 games; otherwise the library would choose the number
// by the time they take.
BENCHMARK(MeanScore)->Name("Bots/MeanScore")->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavik
