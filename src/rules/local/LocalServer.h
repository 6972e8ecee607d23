#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "rules/bots/BotBehaviour.h"
#include "rules/local/SinglePlayerGame.h"

namespace tavik {

/// Where a local server's commands go: the receiving side of the table's channel.
struct LocalGameReceiver {
    using Command = Callback<const GameCommandDTO&>;

    Command OnUpdateGameReceived;
    Command OnDrawLeaderReceived;
    Command OnUReadyCards;
    Command OnDealReceived;
    Command OnWaitForReceived;
    Command OnUpdateWaitForReceived;
    Command OnResultsReceived;
    Command OnGameDone;
    /// The term's prefix, and whether it is the tutorial's last popup.
    Callback<const std::string&, bool> ShowTutorialPopup;
};

/// The face of a bot, with its name in the player's language.
struct BotIdentity {
    std::string Codename;
    std::string Username;
    TLeague League = TLeague::newbie;
    int Division = 0;
    std::shared_ptr<const Sprite> Picture;
};

/// Who can sit at a local table.
struct LocalPlayers {
    /// The stored profile and picture of the player on the device; without a profile they play as a guest.
    std::optional<UserRating> Profile;
    std::shared_ptr<const Sprite> Picture;
    std::string GuestName;
    std::vector<BotIdentity> EasyBots, MasterBots, ProfessionalBots;
};

/// What the single-player and tutorial servers share: they play the game server's part for the player at seat 1.
class LocalServer : public Component {
public:
    void UpdateGame();
    void StartDistributionOnAce();
    virtual void GetDistribution() = 0;
    /// The table has shown the deal.
    virtual void DistributionDone() = 0;
    void SetTrumpMain(CardSuit trumpSuit) { SetTrump(trumpSuit); }
    void MakeOrderMain(int order) { MakeOrder(_game.MainPlayerPosition(), order); }
    void MakeHitMain(const CardValue& hitCard) { MakeHit(_game.MainPlayerPosition(), hitCard); }
    void UpdateWaitForHit();
    GameCommandDTO GetPodium() const { return _game.GetPodium(); }

protected:
    static constexpr int kMainSeat = 1;
    static constexpr float kSnapshotDelay = 0.5f;
    static constexpr float kOpeningDelay = 2.5f;

    LocalServer();

    /// The first server of its kind becomes `instance`; a second one removes itself.
    template <class Server>
    static void Claim(Ref<Server>& instance, Server& self) {
        if (instance && instance->IsLive()) return self.Resign();
        instance = self;
    }

    static UserItem MainPlayer(const LocalPlayers& players);
    static UserItem BotPlayer(int seat, const BotIdentity& identity);

    void SetTrump(CardSuit trumpSuit);
    void MakeOrder(int position, int order);
    void MakeHit(int position, const CardValue& hitCard);
    void ReadyCards();
    virtual void OnMoveMade() = 0;

    LocalGameReceiver _gameInterface;
    SinglePlayerGame _game;
    SeatMap<Ref<BotBehaviour>> _bots;

private:
    void Resign();
};

}  // namespace tavik
