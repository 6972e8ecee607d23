/*
 * Keeps the seats and the listening connections that rooms and games share. Join asks Admit for a
 * verdict, replies, records the connection and then hands over to OnJoined; Disconnect and Dismiss
 * undo the recording. Seats and connections are separate: a player can hold a seat with no
 * connection, or follow from several at once.
 */
#include "devserver/channels/Channel.h"

#include "base/Algorithms.h"
#include "devserver/World.h"
#include "devserver/accounts/Profile.h"

namespace tavik::devserver {
namespace {

std::string_view ReasonOf(JoinCode code) {
    switch (code) {
        case JoinCode::Joined: return "";
        case JoinCode::WrongPasscode: return "wrong pass code";
        case JoinCode::TooManyGames: return "too many games";
        case JoinCode::NoChips: return "not enough chips";
        case JoinCode::NoSeat: break;
    }
    return "no seat";
}

}  // namespace

Wire JoinResult(JoinCode code) {
    const Wire result =
        Wire::Object({{"success", code == JoinCode::Joined}, {"code", code}, {"reason", ReasonOf(code)}});
    return Wire::Object({{"type", "join_result"}, {"join_result", result}});
}

// The topic is built from the fresh id, so `_id` has to be initialized before `_topic`: kind
// "auto_room" with id 7 gives "auto_room:7".
Channel::Channel(World& world, std::string_view kind, Terms terms)
    : _world(world),
      _id(world.Rooms.NewId()),
      _kind(kind),
      _topic(fmt::format("{}:{}", kind, _id)),
      _terms(std::move(terms)) {}

int Channel::SeatOf(const Account& player) const {
    const auto found = std::ranges::find(_seats, &player);
    return found == _seats.end() ? 0 : static_cast<int>(found - _seats.begin()) + 1;
}

std::vector<Account*> Channel::Seated() const {
    // Testing each pointer by its own value drops the empty seats and keeps the order: A, null, B,
    // null becomes A, B. The result is a copy, so seats may change while a caller walks through
    // it.
    return Filtered(std::vector(_seats.begin(), _seats.end()), std::identity());
}

Wire Channel::Listing() const {
    return Wire::Object({
        {"id", _id},
        {"server", _kind},
        {"gametype", _terms.Rules},
        {"short", _terms.Short},
        {"chips_bet", _terms.Bet},
        {"roomname", _terms.Name},
        {"players", SeatRecords()},
    });
}

bool Channel::Carries(const Connection& connection) const {
    return Includes(_connections, &connection);
}

void Channel::Join(Connection& connection, const Json& payload) {
    const JoinCode code = Admit(connection.Player(), payload);
    // The reply goes out before OnJoined, so the client learns that it is in before any broadcast
    // reaches it.
    connection.Reply(_topic, code == JoinCode::Joined, JoinResult(code));
    if (code != JoinCode::Joined) return;
    // A repeated join must not add the connection twice, or it would get every broadcast twice. It
    // is added before OnJoined so that the newcomer hears that announcement too.
    if (!Carries(connection)) _connections.push_back(&connection);
    OnJoined(connection.Player());
}

void Channel::Disconnect(Connection& connection) {
    // The connection is erased first, so IsPresent looks only at what remains. With two
    // connections open, closing one reports nothing and closing the second calls OnDisconnected.
    const bool wasCarried = std::erase(_connections, &connection) > 0;
    if (wasCarried && !IsPresent(connection.Player())) OnDisconnected(connection.Player());
}

JoinCode Channel::Admit(Account& player, const Json&) {
    // By default a join gives no seat; it must have been taken beforehand, as AutoRoom::Reserve
    // does. CustomRoom overrides this to seat people on joining.
    return SeatOf(player) ? JoinCode::Joined : JoinCode::NoSeat;
}

Wire Channel::SeatRecord(const Account& player) const {
    return SeatedProfile(player, SeatOf(player)).Set("online", player.MadeUp || IsPresent(player));
}

bool Channel::IsPresent(const Account& player) const {
    return std::ranges::any_of(_connections, [&](const Connection* open) { return &open->Player() == &player; });
}

Wire Channel::SeatRecords() const {
    return Wire::NewestFirst(Seated(), [this](const Account* player) { return SeatRecord(*player); });
}

void Channel::Broadcast(const Wire& command) const {
    for (const Connection* connection : _connections) connection->Command(_topic, command);
}

void Channel::Broadcast(const std::function<Wire(int seat)>& command) const {
    for (const Connection* connection : _connections) {
        // The command is built anew for each connection. A listener who has no seat gets the one
        // for seat 0.
        connection->Command(_topic, command(SeatOf(connection->Player())));
    }
}

// Removes every connection of the player from this channel but closes none. A later Disconnect
// finds nothing here, so OnDisconnected is not called for a dismissed player.
void Channel::Dismiss(const Account& player) {
    std::erase_if(_connections, [&](const Connection* open) { return &open->Player() == &player; });
}

}  // namespace tavik::devserver
