/*
 * Handles stakes, bots and the start for both kinds of room. Announce sends the new state and sets
 * one alarm, which calls FillNextSeat until the seats are full and StartGame opens the table. From
 * then on `_gameId` marks the room as inactive, and the same alarm closes it after the linger
 * time.
 */
#include "devserver/channels/WaitingRoom.h"

#include "base/Algorithms.h"
#include "devserver/World.h"
#include "devserver/game/Table.h"

namespace tavik::devserver {
namespace {

/// Between one bot and the next, and between the last seat and the start.
constexpr double kStepSeconds = 1.2;

}  // namespace

WaitingRoom::WaitingRoom(World& world, std::string_view kind, Terms terms)
    : Channel(world, kind, std::move(terms)), _filling(world.Time) {}

bool WaitingRoom::HasFreeSeat() const {
    return IsActive() && Includes(_seats, nullptr);
}

bool WaitingRoom::Seat(Account& player) {
    // The bet is staked first, so a refusal leaves the seat empty.
    if (!player.Stake(GameTerms().Bet)) return false;
    *std::ranges::find(_seats, nullptr) = &player;
    return true;
}

void WaitingRoom::SeatBot() {
    const auto seated = Seated();
    const int rung = seated.empty() ? 0 : seated.front()->Ladder.Rung;
    std::vector<Account*> bots;
    for (Account& account : _world.Players.All()) {
        if (account.MadeUp && !SeatOf(account)) bots.push_back(&account);
    }
    _world.Dice.Shuffle(bots);
    // Whole division puts nearby rungs level: for rung 10, bots on 8 and 12 both get 0 and one on
    // 14 gets 1. The shuffle above then decides between equals.
    const auto distance = [&](const Account* bot) { return std::abs(bot->Ladder.Rung - rung) / 3; };
    Seat(**std::ranges::min_element(bots, {}, distance));
}

void WaitingRoom::Announce(std::string_view type) {
    Broadcast(Command(type));
    if (!IsActive()) return;
    // A change can make a room unready again, for instance when somebody new has not confirmed;
    // bots must then stop coming.
    if (!IsReady()) return _filling.Cancel();
    _filling.Set(HasFreeSeat() ? _world.Options.BotPatienceSeconds : kStepSeconds, [this] { FillNextSeat(); });
}

void WaitingRoom::FillNextSeat() {
    if (!HasFreeSeat()) return StartGame();
    SeatBot();
    Broadcast(Command("player_joined"));
    _filling.Set(kStepSeconds, [this] { FillNextSeat(); });
}

void WaitingRoom::Unseat(Account& player) {
    player.Unstake(GameTerms().Bet);
    // Seats count from 1 and the array from 0, so seat 3 is index 2. The player must be seated, as
    // 0 would point before the array.
    _seats[SeatOf(player) - 1] = nullptr;
    _world.Players.MarkChanged();
}

bool WaitingRoom::HasPeople() const {
    // Also false for a room with no one in it, since the test over no players holds.
    return !std::ranges::all_of(Seated(), &Account::MadeUp);
}

void WaitingRoom::Disband() {
    for (Account* player : Seated()) Unseat(*player);
    _filling.Cancel();
    Close();
}

void WaitingRoom::StartGame() {
    while (HasFreeSeat()) SeatBot();
    // Only the copy is shuffled. The room keeps its own order, and with it the owner in seat 1.
    Seating seating = _seats;
    _world.Dice.Shuffle(seating);
    // Set before the broadcast, because WithGame reads it to send the game's id. As 0 stands for
    // no game, channel ids must not be 0.
    _gameId = _world.Rooms.Open<Table>(_world, GameTerms(), seating).Id();
    Broadcast(Command("game_start"));
    _filling.Set(kLingerSeconds, [this] { Close(); });
}

Wire WaitingRoom::WithGame(Wire command) const {
    command.Set("gamestate", IsActive() ? 0 : 1);
    if (!IsActive()) command.Set("created_game_id", _gameId);
    return command;
}

}  // namespace tavik::devserver
