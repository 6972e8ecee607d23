#pragma once

#include "devserver/channels/WaitingRoom.h"

namespace tavik::devserver {

/// The matchmaking room of a rating game. Players are seated over HTTP and then join its channel.
class AutoRoom : public WaitingRoom {
public:
    static int BetOf(bool isShort) { return isShort ? 150 : 100; }

    AutoRoom(World& world, bool isShort);

    /// Seats the player, who loses the seat again unless a join follows.
    void Reserve(Account& player);
    void Leave(Account& player);

    void Receive(Connection& from, std::string_view event, const Json& payload) override;

private:
    void OnJoined(Account& player) override;
    Wire Command(std::string_view type) const override;
    bool IsReady() const override { return true; }
};

}  // namespace tavik::devserver
