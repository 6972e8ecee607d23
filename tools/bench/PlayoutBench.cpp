#include <benchmark/benchmark.h>

#include "rules/bots/GameSimulator.h"
#include "rules/local/SinglePlayerGame.h"

namespace tavik {
namespace {

/// Whole nine-card deals with the re-deal, from a new hand every few thousand, as a bot meets them.
void NineCards(benchmark::State& state) {
    constexpr int kPlayOutsPerHand = 4500;
    Random dice(1);
    SinglePlayerGame game(dice);
    GameSimulator simulator(GameRules::Classic, dice);
    while (state.KeepRunningBatch(kPlayOutsPerHand)) {
        game.Initialize({}, 1, 1, GameRules::Classic, true);
        game.GetDistribution();
        simulator.SetPosition(game.GetBotArgs());
        for (int i = 0; i < kPlayOutsPerHand; ++i) benchmark::DoNotOptimize(simulator.PlayRandom({}));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NineCards)->Name("Playout/NineCards");

}  // namespace
}  // namespace tavik
