/*
 * Sends bursts of coins from a pool that is reused and does not grow. Awake registers the first
 * spawner in the application's state, where Fly looks it up. Launch schedules the burst and the
 * end sound, and Burst walks the pool in a ring, going on from where the last one stopped and
 * starting idle coins.
 */
#include "store/chips/CoinsSpawner.h"

#include "base/Algorithms.h"
#include "base/Log.h"
#include "core/audio/Sound.h"
#include "engine/Application.h"
#include "engine/Node.h"

namespace tavik {
namespace {

constexpr int kMostProbes = 99;
constexpr float kEndSoundShare = 0.7f;

}  // namespace

CoinsSpawner* CoinsSpawner::Instance() {
    return App().State<Ref<CoinsSpawner>>().Get();
}

void CoinsSpawner::Fly(Ref<Node> source, Ref<Node> destination, int amount, float delayRange) {
    if (CoinsSpawner* spawner = Instance())
        spawner->Launch({spawner->Owner(), source, destination}, 0, amount, delayRange);
}

void CoinsSpawner::Launch(const FlyCoinArgs& args, float globalDelay, int amount, float delayRange) {
    // An empty pool makes this 0, which keeps Burst from taking a remainder by the pool's size.
    amount = std::clamp(amount, 0, CountOf(FlyCoins));
    Invoke([=, this] { Burst(args, amount, delayRange); }, globalDelay);
    Invoke(&CoinsSpawner::PlayEndSound, globalDelay + kEndSoundShare * delayRange);
}

void CoinsSpawner::PlayStartSound() {
    sound::Play("game_chips_bank_start");
}

void CoinsSpawner::PlayEndSound() {
    sound::Play("game_chips_bank_end");
}

void CoinsSpawner::Awake() {
    if (Instance()) {
        log::Info("One CoinsSpawner Destroyed");
        return Owner().Destroy();
    }
    App().State<Ref<CoinsSpawner>>() = this;
}

void CoinsSpawner::Burst(FlyCoinArgs args, int amount, float delayRange) {
    for (int probe = 0; amount > 0; ++probe) {
        _index = (_index + 1) % FlyCoins.size();
        // Looks at up to 99 coins, so a pool of 60 is gone round at least once. Giving up leaves
        // the coins already launched in flight, and skips the start sound.
        if (probe == kMostProbes) return;
        if (FlyCoins[_index]->IsPlaying()) continue;
        args.Delay = App().Dice().Range(0.0f, delayRange);
        FlyCoins[_index]->Launch(args);
        --amount;
    }
    PlayStartSound();
}

void TestCoinsSpawn::SpawnCurrency() const {
    if (CoinsSpawner* spawner = CoinsSpawner::Instance())
        spawner->Launch({AnimationRootRect, SourcePos, DestinationPos}, 0, 8, 0.6f);
}

}  // namespace tavik
