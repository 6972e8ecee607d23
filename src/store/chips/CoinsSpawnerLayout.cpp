/*
 * Builds the spawner on a layer of its own, with a pool of 60 coins. Each coin is a container node
 * with a chip image inside, so that the two can move separately. The image starts inactive and
 * FlyCoin::Launch shows it.
 */
#include "engine/Node.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "store/chips/CoinsSpawner.h"

namespace tavik {
namespace {

constexpr int kLayerOrder = 90;
constexpr int kPoolSize = 60;
constexpr Vec2 kCoinSize{84, 84};

Image& AddHiddenChip(Node& parent) {
    return parent.AddChild().SetSize(kCoinSize).SetActive(false).Add<Image>(Sprite::Art("chips/chip"));
}

}  // namespace

CoinsSpawner& BuildCoinsSpawner(Node& canvas) {
    Node& root = canvas.AddChild("CoinsSpawner").Stretch();
    root.Add<Layer>(kLayerOrder);
    auto& spawner = root.Add<CoinsSpawner>();

    // One twitch serves the whole pool, so a coin that lands while it still plays restarts it on
    // the same nodes.
    auto& twitch = root.AddChild().Add<EndChipAnim>();
    twitch.MainContentRect = twitch.Owner();
    twitch.Image = AddHiddenChip(twitch.Owner());
    twitch.ContentEndRect = twitch.Image->Owner();

    for (int i = 0; i < kPoolSize; ++i) {
        auto& coin = root.AddChild().Add<FlyCoin>();
        coin.ContainerRect = coin.Owner();
        coin.Image = AddHiddenChip(coin.Owner());
        coin.ContentRect = coin.Image->Owner();
        coin.EndChipAnim = twitch;
        spawner.FlyCoins.emplace_back(coin);
    }
    return spawner;
}

}  // namespace tavik
