#pragma once

#include "devserver/Agenda.h"
#include "devserver/channels/Channel.h"

namespace tavik::devserver {

/// Where four players gather for a game. Whoever sits down stakes the bet, and gets it back on getting up.
class WaitingRoom : public Channel {
public:
    WaitingRoom(World& world, std::string_view kind, Terms terms);

    bool IsActive() const override { return _gameId == 0; }
    bool HasFreeSeat() const;
    /// Into the first free seat, of which there must be one. False when the player cannot pay the bet.
    bool Seat(Account& player);
    /// A made-up player who stands about as high as those already here.
    void SeatBot();

protected:
    /// The whole state of the room.
    virtual Wire Command(std::string_view type) const = 0;
    /// Whether bots may take the free seats, and a full room may start.
    virtual bool IsReady() const = 0;

    /// Tells everyone of a change, and starts or stops the filling with bots.
    void Announce(std::string_view type);
    void Unseat(Account& player);
    bool HasPeople() const;
    /// Gives every bet back and closes the room.
    void Disband();
    void StartGame();
    /// Adds what tells a client that the game has begun.
    Wire WithGame(Wire command) const;

private:
    void FillNextSeat();

    Alarm _filling;
    int _gameId = 0;
};

}  // namespace tavik::devserver
