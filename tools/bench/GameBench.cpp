/*
 * Times complete games through the real application rather than through the rules alone. Each
 * iteration builds its own stage, driver and application, writes the match settings into the
 * preferences, loads the game scene and lets the autoplayer finish the game. Setup and teardown
 * therefore count towards the measured time along with the play.
 */
#include <benchmark/benchmark.h>

#include "base/Log.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "drive/Autoplay.h"
#include "drive/Driver.h"
#include "drive/Stage.h"
#include "rules/GameEnums.h"

namespace tavik {
namespace {

/// All 24 deals against easy bots in the real game scene: 60 frames a second, taps and drags, no drawing.
void Full(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        // Declared first and so destroyed last: it is still in place while the driver and the
        // stage are torn down.
        const log::Capture quiet;
        Stage stage;
        Driver player(stage);
        Application& app = player.Use();
        UserPreferenceManager& preferences = Managers::Preferences();
        preferences.SetSingleplayerEnabled(true);
        preferences.SetSingleplayerGameRules(GameRules::Classic);
        preferences.SetSingleplayerShort(false);
        preferences.SetSingleplayerLeftBot(BotType::easy);
        preferences.SetSingleplayerTopBot(BotType::easy);
        preferences.SetSingleplayerRightBot(BotType::easy);
        preferences.SetSingleplayerGameOptions("new");
        app.LoadScene(scenes::kGamePlay);
        Autoplay(player).PlayGame();
    }
}
BENCHMARK(Full)->Name("Game/Full")->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tavik
