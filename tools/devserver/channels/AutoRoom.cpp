/*
 * Runs the room where players wait for a rated game. Reserve takes the seat and starts a
 * countdown, the join over the channel makes the player present, and Leave frees the seat again.
 * Each change is announced, which also keeps the bots coming, since this room is always ready.
 */
#include "devserver/channels/AutoRoom.h"

#include "devserver/World.h"
#include "devserver/accounts/Profile.h"

namespace tavik::devserver {
namespace {

constexpr double kReservationSeconds = 15;

}  // namespace

AutoRoom::AutoRoom(World& world, bool isShort)
    : WaitingRoom(world, "auto_room", {.Rated = true, .Short = isShort, .Bet = BetOf(isShort)}) {}

void AutoRoom::Reserve(Account& player) {
    Seat(player);
    const auto expire = [this, &player] {
        // A started room keeps its players, and Unseat needs someone who still has a seat, hence
        // the tests before Leave.
        if (IsActive() && SeatOf(player) && !IsPresent(player)) Leave(player);
    };
    _world.Time.After(kReservationSeconds, {*this, expire});
}

void AutoRoom::Leave(Account& player) {
    Dismiss(player);
    // Once the game is open, the player only stops listening; seat and bet are left alone.
    if (!IsActive()) return;
    Unseat(player);
    // Bots alone do not hold a room open.
    if (!HasPeople()) return Disband();
    Announce("player_left");
}

void AutoRoom::Receive(Connection& from, std::string_view event, const Json&) {
    if (event == "leave") Leave(from.Player());
    if (event == "update_room") from.Command(Topic(), Command("update_room"));
}

void AutoRoom::OnJoined(Account&) {
    Announce("player_joined");
}

Wire AutoRoom::Command(std::string_view type) const {
    return WithGame(Wire::Object({
        {"type", type},
        {"id", Id()},
        {"table_size", kSeatCount},
        {"chips_bet", GameTerms().Bet},
        {"gametype", GameTerms().Rules},
        {"short", GameTerms().Short ? 1 : 0},
        {"players", Wire::NewestFirst(Seated(), [](const Account* player) { return ShortProfile(*player); })},
    }));
}

}  // namespace tavik::devserver
