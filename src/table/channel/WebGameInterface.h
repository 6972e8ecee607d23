#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "net/Channel.h"
#include "table/channel/GameInterface.h"

namespace tavik {

class TavikGame;

/// The channel of an online game, over the application's one websocket. It checks no move and resends no frame: what
/// a broken connection loses is made good by the snapshot that follows the next join.
class WebGameInterface : public GameInterface {
public:
    explicit WebGameInterface(TavikGame& game) : _game(game) {}

    void Init(const std::string& gameId) override;
    void Join() override;
    void Terminate() override;

    void GetDistribution() override { Request("draw_game"); }
    void SendTrump(CardSuit trump) override;
    void SendOrder(int order) override;
    void UpdateWaitFor() override { Request("update_wait_for"); }
    void SendHit(const CardValue& cardValue) override;
    void UpdateGame() override { Request("update_game"); }

    void SendChatMessage(int receiver, const std::string& productId) override;
    void SendVirtualGift(const std::string& receiverId, const std::string& productId, int count, bool isPrivate,
                         bool isAnon) override;
    void UpdateGameDone() override { Request("update_game_done"); }
    void AdsBonus() override { Request("ads_bonus"); }
    void RecoverControl() override { Request("recover_control"); }
    void Leave() override;
    void FinishGame(const std::string& gameResults) override;
    void UpdateIsChatAllowed(bool value) override;
    void UpdateIsVirtualGiftsAllowed(bool value) override;

private:
    void Send(std::string_view action, const Json& payload) const;
    /// An action that carries nothing.
    void Request(std::string_view action) const;

    void OnConnectionOpened();
    void OnConnectionClosed();
    void OnCommandReceived(const Json& node);

    TavikGame& _game;
    Ref<WsWrapper> _socket;
    /// Empty once the game has been left.
    std::unique_ptr<Channel> _channel;
};

}  // namespace tavik
