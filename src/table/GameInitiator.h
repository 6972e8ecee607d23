#pragma once

#include <vector>

#include "engine/Component.h"

namespace tavik {

class Button;
class PoolSetup;
class TavikGame;

/// Starts the game scene: lays the chosen table, fills the pool with the chosen deck, and starts the kind of game that
/// the lobby asked for.
class GameInitiator : public Component {
public:
    Ref<TavikGame> Game;
    Ref<tavik::PoolSetup> PoolSetup;
    /// Disabled in local games.
    std::vector<Ref<Button>> MultyplayerButtons;
    Ref<Node> TablesRoot;
    /// Hidden unless the tutorial starts.
    Ref<Node> ScoreListTutorial;

    void Start() override;

private:
    void LayTable();
    void FillCardPool();
    void StartGame();
};

}  // namespace tavik
