#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "devserver/channels/Connection.h"
#include "rules/GameEnums.h"
#include "rules/Seats.h"

namespace tavik::devserver {

/// Who sits where: seat 1 first, null for an empty seat.
using Seating = std::array<Account*, kSeatCount>;

/// What a game is played for and by which rules.
struct Terms {
    bool Rated = false;
    GameRules Rules = GameRules::Yard;
    bool Short = false;
    int Bet = 0;
    std::string Name;
};

enum class JoinCode { Joined = 0, WrongPasscode = 1, TooManyGames = 5, NoChips = 6, NoSeat = 7 };

/// The response that tells a client how its join went.
Wire JoinResult(JoinCode code);

/// A room or a game: four seats, and a topic on which the connections of those who sit there follow it.
class Channel : public Object {
public:
    Channel(World& world, std::string_view kind, Terms terms);

    int Id() const { return _id; }
    /// "auto_room", "custom_room" or "gameplay".
    std::string_view Kind() const { return _kind; }
    const std::string& Topic() const { return _topic; }
    const Terms& GameTerms() const { return _terms; }
    /// 1 to 4; 0 for someone who does not sit here.
    int SeatOf(const Account& player) const;
    /// In seat order.
    std::vector<Account*> Seated() const;
    /// False once it only lingers to answer latecomers.
    virtual bool IsActive() const = 0;

    /// Its entry in the room list.
    virtual Wire Listing() const;

    bool Carries(const Connection& connection) const;
    void Join(Connection& connection, const Json& payload);
    /// `event` is without the channel's prefix.
    virtual void Receive(Connection& from, std::string_view event, const Json& payload) = 0;
    void Disconnect(Connection& connection);

protected:
    virtual JoinCode Admit(Account& player, const Json& payload);
    virtual void OnJoined(Account& player) = 0;
    /// The player's last connection to this channel has closed.
    virtual void OnDisconnected(Account&) {}
    virtual Wire SeatRecord(const Account& player) const;

    bool IsPresent(const Account& player) const;
    Wire SeatRecords() const;
    void Broadcast(const Wire& command) const;
    /// For commands that differ from seat to seat.
    void Broadcast(const std::function<Wire(int seat)>& command) const;
    /// The player hears nothing more.
    void Dismiss(const Account& player);
    /// Drops whatever is pending; the channel is destroyed soon after.
    void Close() { Retire(); }

    /// How long a room that has started and a game that is over still answer.
    static constexpr double kLingerSeconds = 15 * 60;

    World& _world;
    Seating _seats{};

private:
    int _id;
    std::string_view _kind;
    std::string _topic;
    Terms _terms;
    std::vector<Connection*> _connections;
};

}  // namespace tavik::devserver
