/*
 * Runs rooms that somebody hosts, with an optional passcode and a confirmation from each person.
 * Admit seats newcomers, Receive carries out what owner and guests ask for, and Announce starts
 * the filling once IsReady holds. The owner is whoever sits in seat 1, so that seat must stay
 * taken while the room is open: an owner who leaves disbands it.
 */
#include "devserver/channels/CustomRoom.h"

#include "devserver/World.h"

namespace tavik::devserver {
namespace {

struct HostedRoom {
    std::string_view Name;
    GameRules Rules;
    bool Short;
    int Bet;
    int Players;
    std::string_view Passcode;
};

constexpr HostedRoom kHostedRooms[] = {
    {"Quick nines", GameRules::Yard, true, 50, 2, ""},
    {"Old school", GameRules::Classic, false, 100, 1, ""},
    {"Code 1234", GameRules::Negative, true, 200, 2, "1234"},
    {"High rollers", GameRules::Yard, false, 5000, 3, ""},
};

}  // namespace

CustomRoom::CustomRoom(World& world, Terms terms, std::string passcode)
    : WaitingRoom(world, "custom_room", std::move(terms)), _passcode(std::move(passcode)) {}

void CustomRoom::KeepHostedRoomsOpen(World& world) {
    for (const HostedRoom& hosted : kHostedRooms) {
        const auto isWaiting = [&](const CustomRoom* room) {
            // A person's room of the same name does not count as the hosted one, nor does one
            // whose game has started.
            return room->IsActive() && room->Owner().MadeUp && room->GameTerms().Name == hosted.Name;
        };
        if (std::ranges::any_of(world.Rooms.All<CustomRoom>(), isWaiting)) continue;
        const Terms terms{false, hosted.Rules, hosted.Short, hosted.Bet, std::string(hosted.Name)};
        auto& room = world.Rooms.Open<CustomRoom>(world, terms, std::string(hosted.Passcode));
        // The first bot lands in seat 1 and so becomes the owner. At least one is needed, since
        // Owner reads that seat without a test.
        for (int i = 0; i < hosted.Players; ++i) room.SeatBot();
    }
}

Wire CustomRoom::Listing() const {
    return WithGame(Channel::Listing()).Set("room_owner", Owner().Id).Set("passcode", !_passcode.empty());
}

void CustomRoom::Receive(Connection& from, std::string_view event, const Json& payload) {
    Account& player = from.Player();
    const bool isOwner = &player == &Owner();
    if (event == "update_room") return from.Command(Topic(), Command("update_room"));
    // After the start the room still answers "update_room", but nothing may change it.
    if (!IsActive()) return;

    if (event == "confirm") {
        _confirmed.insert(player.Id);
        Announce("confirm");
    } else if (!isOwner) {
        if (event == "leave") Remove(player, "player_left");
    } else if (event == "leave" || event == "close_room") {
        Dismiss(player);
        // This has to come before Disband, which empties the owner's seat that Command reads
        // through Listing. The owner is dismissed already, so only the others hear it.
        Broadcast(Command("stop_game"));
        Disband();
    } else if (event == "kick") {
        Account* subject = _world.Players.Find(payload["subject_id"].Int());
        // Owners cannot kick themselves, which would empty seat 1, and the subject must sit here
        // because Unseat relies on a seat.
        if (subject && subject != &player && SeatOf(*subject)) Remove(*subject, "player_kick");
    } else if (event == "debug_start") {
        StartGame();
    }
}

// The order matters. Someone already seated gets back in without passcode or second stake, and
// Seat comes last because it needs a free seat and takes the bet.
JoinCode CustomRoom::Admit(Account& player, const Json& payload) {
    if (SeatOf(player)) return JoinCode::Joined;
    if (!_passcode.empty() && payload["passcode"].Text() != _passcode) return JoinCode::WrongPasscode;
    if (!HasFreeSeat()) return JoinCode::NoSeat;
    if (!_world.Rooms.MayEnterCustomGame(player)) return JoinCode::TooManyGames;
    return Seat(player) ? JoinCode::Joined : JoinCode::NoChips;
}

void CustomRoom::OnJoined(Account&) {
    Announce("player_joined");
}

void CustomRoom::OnDisconnected(Account&) {
    // Seat, bet and confirmation stay, so the player can join again. This is a plain broadcast,
    // which leaves the filling alarm as it is.
    if (IsActive()) Broadcast(Command("player_disconnect"));
}

void CustomRoom::Remove(Account& player, std::string_view type) {
    // Read before Unseat, after which SeatOf would give 0. The announcement then shows the seat as
    // free, and Dismiss waits until the end so that the removed player hears it too.
    _actionSeat = SeatOf(player);
    // Someone who comes back has to confirm anew.
    _confirmed.erase(player.Id);
    Unseat(player);
    Announce(type);
    Dismiss(player);
}

bool CustomRoom::HasConfirmed(const Account& player) const {
    return player.MadeUp || _confirmed.contains(player.Id);
}

bool CustomRoom::IsReady() const {
    // Bots count as confirmed, so without HasPeople a room of bots alone would start. With a bot
    // and two people, one confirmation is not enough; the second makes the room ready.
    return HasPeople() &&
           std::ranges::all_of(Seated(), [this](const Account* player) { return HasConfirmed(*player); });
}

Wire CustomRoom::SeatRecord(const Account& player) const {
    return Channel::SeatRecord(player).Set("confirm", HasConfirmed(player));
}

Wire CustomRoom::Command(std::string_view type) const {
    Wire confirmations = Wire::Object();
    for (const Account* player : Seated()) confirmations.Set(player->Id, HasConfirmed(*player));
    return Listing()
        .Set("type", type)
        .Set("room_id", Id())
        .Set("confirm", confirmations)
        .Set("action_player", _actionSeat);
}

}  // namespace tavik::devserver
