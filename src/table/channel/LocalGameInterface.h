#pragma once

#include "base/Ref.h"
#include "table/channel/GameInterface.h"

namespace tavik {

class LocalServer;
class SinglePlayerServer;
class TavikGame;
class TutorialServer;
struct LocalGameReceiver;

/// A channel to a game server that runs on the device, beside the table's controller.
class LocalGameInterface : public GameInterface {
public:
    explicit LocalGameInterface(TavikGame& game) : _game(game) {}

    void GetDistribution() override;
    void SendDistributionDone() override;
    void SendTrump(CardSuit trump) override;
    void SendOrder(int order) override;
    void UpdateWaitFor() override;
    void SendHit(const CardValue& cardValue) override;

protected:
    virtual LocalServer& Server() const = 0;
    /// Leads each kind of command to its handler in the controller.
    LocalGameReceiver Receiver();

    TavikGame& _game;
};

/// A game against three bots, set up and saved in the preferences.
class SinglePlayerInterface : public LocalGameInterface {
public:
    using LocalGameInterface::LocalGameInterface;

    void Init(const std::string& gameId) override;
    void UpdateGame() override;
    void FinishGame(const std::string& gameResults) override;

private:
    LocalServer& Server() const override;

    Ref<SinglePlayerServer> _server;
    /// False when the saved game could not be loaded.
    bool _isRunning = false;
};

/// The scripted first game.
class TutorialInterface : public LocalGameInterface {
public:
    using LocalGameInterface::LocalGameInterface;

    void Init(const std::string& gameId) override;
    void UpdateGame() override;
    void NextAction() override;

private:
    LocalServer& Server() const override;

    Ref<TutorialServer> _server;
};

}  // namespace tavik
