#pragma once

#include <set>

#include "devserver/channels/WaitingRoom.h"

namespace tavik::devserver {

/// A room that a player has made. Once all the people in it have confirmed, bots take the free seats and it starts.
class CustomRoom : public WaitingRoom {
public:
    /// Whoever is seated first owns it.
    CustomRoom(World& world, Terms terms, std::string passcode);

    /// Opens again those of the made-up players' rooms that are not waiting.
    static void KeepHostedRoomsOpen(World& world);

    Wire Listing() const override;
    void Receive(Connection& from, std::string_view event, const Json& payload) override;

private:
    JoinCode Admit(Account& player, const Json& payload) override;
    void OnJoined(Account& player) override;
    void OnDisconnected(Account& player) override;
    Wire SeatRecord(const Account& player) const override;
    Wire Command(std::string_view type) const override;
    bool IsReady() const override;

    Account& Owner() const { return *_seats.front(); }
    bool HasConfirmed(const Account& player) const;
    void Remove(Account& player, std::string_view type);

    std::string _passcode;
    std::set<int> _confirmed;
    /// The seat that the last departure emptied.
    int _actionSeat = 0;
};

}  // namespace tavik::devserver
