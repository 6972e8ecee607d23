#include <benchmark/benchmark.h>

#include "base/Log.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "drive/Driver.h"
#include "drive/Stage.h"
#include "engine/draw/Painter.h"
#include "rules/GameHelper.h"
#include "table/TavikGame.h"
#include "table/deck/Deck.h"
#include "table/seat/PlayerView.h"

namespace tavik {
namespace {

constexpr double kSlideInSeconds = 0.7;
/// From the first card to leave the deck to the last.
constexpr int kDealingFrames = 7 * 60;

void StartDeal(Driver& player) {
    TavikGame& game = *TavikGame::Instance();
    for (const auto& seat : game.Players) seat->SetDefaultState();

    CardList hands = GameHelper::GetDeck(GameRules::Classic);
    const CardValue trump = hands.back();
    hands.resize(kLongestDeal * kSeatCount);
    for (int i = 0; CardValue & card : hands) card.Status = WrapSeat(++i);
    game.Deck->DistributionStart(game.CurrentDeckSize(), hands, trump.Suit, trump, 1, Anchor::Bot);
    player.Wait(kSlideInSeconds);
}

/// One frame of the real game scene while nine cards each are dealt: the update and the draw list.
void Dealing(benchmark::State& state) {
    const log::Capture quiet;
    Stage stage;
    Driver player(stage);
    Application& app = player.Use();
    Managers::Preferences().SetSingleplayerEnabled(true);
    Managers::Preferences().SetSingleplayerGameRules(GameRules::Classic);
    Managers::Preferences().SetSingleplayerGameOptions("new");
    app.LoadScene(scenes::kGamePlay);
    player.Until("Bid0", 60);  // the game now waits for the player

    const auto frame = [&app] {
        app.Step(Application::kFrameSeconds);
        benchmark::DoNotOptimize(Painter::PaintFrame(app.Root(), Screen::kMenuUnits));
    };
    // One deal beforehand has every picture rasterised.
    StartDeal(player);
    for (int i = 0; i < kDealingFrames; ++i) frame();

    int frames = 0;
    for ([[maybe_unused]] auto round : state) {
        if (frames++ % kDealingFrames == 0) {
            state.PauseTiming();
            StartDeal(player);
            state.ResumeTiming();
        }
        frame();
    }
}
BENCHMARK(Dealing)->Name("Frame/Dealing")->Unit(benchmark::kMillisecond)->Iterations(5 * kDealingFrames);

}  // namespace
}  // namespace tavik
