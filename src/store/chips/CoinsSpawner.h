#pragma once

#include <vector>

#include "store/chips/FlyCoin.h"

namespace tavik {

/// The scene's launcher of flying chips, with its fixed pool of them.
class CoinsSpawner : public Component {
public:
    /// Null in a scene that has none.
    static CoinsSpawner* Instance();
    /// The usual burst on the scene's spawner, if there is one.
    static void Fly(Ref<Node> source, Ref<Node> destination, int amount, float delayRange);

    std::vector<Ref<FlyCoin>> FlyCoins;

    /// Sends off as many idle coins as are asked for, each at a random moment within `delayRange` seconds.
    void Launch(const FlyCoinArgs& args, float globalDelay, int amount, float delayRange);
    void PlayStartSound();
    void PlayEndSound();

    void Awake() override;

private:
    void Burst(FlyCoinArgs args, int amount, float delayRange);

    std::size_t _index = 0;
};

/// A debug control that flies a few chips.
class TestCoinsSpawn : public Component {
public:
    Ref<Node> AnimationRootRect;
    Ref<Node> SourcePos;
    Ref<Node> DestinationPos;

    void SpawnCurrency() const;
};

/// On a layer of its own, above the popups.
CoinsSpawner& BuildCoinsSpawner(Node& canvas);

}  // namespace tavik
