#pragma once

#include <array>

#include "rules/local/LocalServer.h"

namespace tavik {

/// What the player chose for a single-player game, and where it is kept.
struct SinglePlayerSetup {
    LocalPlayers Players;
    GameRules Rules = GameRules::Classic;
    bool Short = false;
    /// Left, top and right.
    std::array<BotType, 3> Bots{};
    /// The game to continue; without one, a new game starts.
    std::optional<std::string> Save;

    /// Stores the text and marks that there is a game to continue.
    Callback<const std::string&> SaveGame;
    /// Clears that mark; the text stays.
    Callback<> DeleteGame;
};

/// Runs a game against three bots: paces it, asks the bots for their moves and saves it after every step.
class SinglePlayerServer : public LocalServer {
public:
    static Ref<SinglePlayerServer> Instance();

    /// False when the save cannot be loaded: it is then no longer offered, and nothing runs.
    bool Initizlization(LocalGameReceiver gameInterface, const SinglePlayerSetup& setup);
    void GetDistribution() override;
    void DistributionDone() override;
    /// For debugging: ends the game as it stands.
    void FinishGame(int position);

    void Awake() override;

private:
    /// The player and the bots of the game set up or loaded, each bot with its face and its brain.
    std::vector<UserItem> SeatPlayers(const SinglePlayerSetup& setup);
    BotBehaviour& AddBot(BotType level);
    BotBehaviour* BotAt(int seat) const;

    /// Picks a loaded game up where it was left.
    void NextAction();
    void AskForTrump();
    void OnMoveMade() override { NextWaitFor(); }
    void NextWaitFor();
    void NextDistribution();
    void SaveGame() const { _saveGame(_game.SaveGame()); }

    Callback<const std::string&> _saveGame;
    Callback<> _deleteGame;
};

}  // namespace tavik
