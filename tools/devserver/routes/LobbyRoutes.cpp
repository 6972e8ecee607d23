/*
 * Brings players to games in two ways: rating games, where the server picks a room, and custom
 * rooms, which players with a paid profile create and others find in a list. Joining and creating
 * both answer with a Destination, the kind and id of the channel to go to. The rooms and tables
 * live in World::Rooms, and the handlers here look them up afresh for each request.
 */
#include "base/Algorithms.h"
#include "devserver/channels/AutoRoom.h"
#include "devserver/channels/CustomRoom.h"
#include "devserver/game/Table.h"
#include "devserver/routes/Routes.h"

namespace tavik::devserver {
namespace {

constexpr int kHighestBet = 1'000'000;

Response Destination(const Channel& channel) {
    return Wire::Object({{"server", channel.Kind()}, {"id", channel.Id()}});
}

Response NoChipsForBet() {
    return Response::Refusal("not enough chips", ErrorCode::NoChipsForBet);
}

// Takes the first room of the wanted length with a free seat and opens a new one only when there
// is none, so waiting players gather instead of spreading out.
AutoRoom& RoomWithFreeSeat(World& world, bool isShort) {
    for (AutoRoom* room : world.Rooms.All<AutoRoom>()) {
        if (room->HasFreeSeat() && room->GameTerms().Short == isShort) return *room;
    }
    return world.Rooms.Open<AutoRoom>(world, isShort);
}

Response JoinRatingGame(const Call& call, Account& me) {
    const bool isShort = call.Fields.Flag("short");
    for (Channel* current : call.State.Rooms.ActiveOf(me, true)) {
        // The cast gives null for a channel that is not a waiting AutoRoom, and the player is then
        // sent back to it. A waiting room of the same length is also kept, so repeating the
        // request does not take a second seat. Only a waiting room of the other length is left, to
        // be replaced below.
        auto* room = dynamic_cast<AutoRoom*>(current);
        // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker): a failed cast does not make `current` null
        if (!room || room->GameTerms().Short == isShort) return Destination(*current);
        room->Leave(me);
    }
    // Maintenance and chips are tested after the loop, so that a player who already has a place
    // gets it back even when new games are closed or the chips would no longer cover the bet.
    if (call.State.Options.Maintenance) return MaintenanceRefusal();
    if (me.Chips < AutoRoom::BetOf(isShort)) return NoChipsForBet();
    AutoRoom& room = RoomWithFreeSeat(call.State, isShort);
    room.Reserve(me);
    return Destination(room);
}

Response CurrentGames(const Call& call, Account& me) {
    Wire games = Wire::Object();
    if (const Table* table = Table::RatingGameOf(call.State, me)) games.Set("rating_game_id", table->Id());
    return games;
}

Response RecoverGame(const Call& call, Account& me) {
    const Table* table = Table::RatingGameOf(call.State, me);
    // The id must be that of the rating game the player is in now; an old id gets a 404 even while
    // another game runs.
    return table && table->Id() == call.Fields.Int("recover_game_id") ? Response::Done() : Response::NotFound();
}

Response CurrentOnline(const Call& call) {
    const auto running = Filtered(call.State.Rooms.All<Table>(), &Table::IsActive);
    // Only running tables are counted, and those not rated are the custom ones: 7 running with 5
    // rated gives 2 custom games.
    const auto rated = std::ranges::count_if(running, [](const Table* table) { return table->GameTerms().Rated; });
    return Wire::Object({
        {"rating_games_count", rated},
        {"custom_games_count", CountOf(running) - rated},
        {"rating_game_chips_bet", AutoRoom::BetOf(false)},
        {"rating_game_short_chips_bet", AutoRoom::BetOf(true)},
    });
}

GameRules RulesIn(const Call& call) {
    // The number is cast unchecked, so the result may be no named value. CreateRoom tests the
    // range before using it, and ListRooms only compares it.
    return static_cast<GameRules>(call.Fields.Int("gametype"));
}

Response CreateRoom(const Call& call, Account& me) {
    const Terms terms{
        .Rules = RulesIn(call),
        .Short = call.Fields.Flag("short"),
        .Bet = call.Fields.Int("chips_bet"),
        .Name = call.Fields.Text("roomname"),
    };
    const bool hasRules = terms.Rules >= GameRules::Classic && terms.Rules <= GameRules::Negative;
    // Both ends are allowed, so bets run from 0 to 1,000,000. With a bet of 0 the chips test below
    // lets in a player who has no chips.
    if (!hasRules || terms.Bet < 0 || terms.Bet > kHighestBet) return Response::Refusal("no such game");
    if (call.State.Options.Maintenance) return MaintenanceRefusal();
    if (me.PaidGroup == 0) return Response::Refusal("a premium profile is needed", ErrorCode::NoProfile);
    // The tests all come before Open, so a refusal leaves no empty room behind.
    if (!call.State.Rooms.MayEnterCustomGame(me)) return Response::Refusal("too many games", ErrorCode::TooManyGames);
    if (me.Chips < terms.Bet) return NoChipsForBet();

    auto& room = call.State.Rooms.Open<CustomRoom>(call.State, terms, call.Fields.Text("passcode"));
    room.Seat(me);
    return Destination(room);
}

Response ListRooms(const Call& call, Account& me) {
    if (call.State.Options.HostedRooms) CustomRoom::KeepHostedRoomsOpen(call.State);
    // Without a "gametype" every room matches and "short" is ignored. With one, both must agree:
    // asking for a type without setting "short" does not list the short rooms of that type.
    const auto isAskedFor = [&](const Terms& terms) {
        return !call.Fields.Has("gametype") ||
               (terms.Rules == RulesIn(call) && terms.Short == call.Fields.Flag("short"));
    };
    Wire open = Wire::Array(), ownRooms = Wire::Array(), ownGames = Wire::Array();
    for (const CustomRoom* room : call.State.Rooms.All<CustomRoom>()) {
        if (room->HasFreeSeat() && isAskedFor(room->GameTerms())) open.Add(room->Listing());
    }
    // The player's own channels are listed whatever the filter says, split into games at a table
    // and rooms still waiting.
    for (const Channel* own : call.State.Rooms.ActiveOf(me, false)) {
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a failed cast does not make `own` null
        (dynamic_cast<const Table*>(own) ? ownGames : ownRooms).Add(own->Listing());
    }
    return Wire::Object({{"user_id", me.Id}, {"rooms", open}, {"member_rooms", ownRooms}, {"member_games", ownGames}});
}

}  // namespace

void AddLobbyRoutes(Routes& routes) {
    routes.SignedIn("POST /api/rating_game/join", JoinRatingGame);
    routes.SignedIn("POST /api/rating_game/recover", RecoverGame);
    routes.SignedIn("GET /api/users/current_games", CurrentGames);
    routes.Open("GET /api/users/current_online", CurrentOnline);
    routes.SignedIn("POST /api/custom_game/create", CreateRoom);
    routes.SignedIn("POST /api/custom_game/list", ListRooms);
    routes.SignedIn("POST /api/custom_game/list_all_2", ListRooms);
}

}  // namespace tavik::devserver
