/*
 * Turns the server's JSON about games and rooms into typed records. The reply records fill
 * themselves in Parse and keep the node they were read from. Rooms come from RoomInfo::FromJson,
 * which may refuse one; ReadRooms gathers the readable ones for the three lists of RoomListDTO.
 */
#include "net/GameRecords.h"

#include "base/Algorithms.h"
#include "base/Log.h"

namespace tavik {
namespace {

std::vector<RoomInfo> ReadRooms(const Json& array) {
    std::vector<RoomInfo> rooms;
    for (const Json& node : array.Items()) {
        // An unreadable room costs only itself: the others keep their order and the list still
        // arrives.
        if (std::optional<RoomInfo> room = RoomInfo::FromJson(node)) {
            rooms.push_back(std::move(*room));
        } else {
            log::Error("Room {} is left out: one of its players cannot be read", node["id"].Text());
        }
    }
    return rooms;
}

}  // namespace

void CurrentGamesDTO::Parse(const Json& reply) {
    _node = reply;
    RatingGameId = reply["rating_game_id"].Text();
}

void CurrentOnlineDTO::Parse(const Json& reply) {
    _node = reply;
    RatingGamesCount = reply["rating_games_count"].Int();
    CustomGamesCount = reply["custom_games_count"].Int();
    // A reply without the bets gives 100 and 150 here, not the zeros of the field defaults.
    RatingGameChipsBet = reply["rating_game_chips_bet"].Int(100);
    RatingGameShortChipsBet = reply["rating_game_short_chips_bet"].Int(150);
}

void JoinGameResult::Parse(const Json& reply) {
    _node = reply;
    Server = reply["server"].Text();
    RoomId = reply["id"].Text();
}

JoinResultDTO::JoinResultDTO(const Json& node)
    : JsonRecord(node), Success(node["success"].Bool()), Code(node["code"].Int()), Reason(node["reason"].Text()) {}

std::optional<RoomInfo> RoomInfo::FromJson(const Json& node) {
    // One unreadable player refuses the whole room, so a room never shows fewer players than the
    // server listed.
    auto players = UserItem::ListFromJson(node["players"]);
    if (!players) return std::nullopt;

    RoomInfo room(node);
    room.RoomId = node["id"].Text();
    room.Server = node["server"].Text();
    room.GameType = node["gametype"].Int();
    room.Short = node["short"].Bool();
    room.GameState = node["gamestate"].Int();
    room.ChipsBet = node["chips_bet"].Int();
    room.RoomOwner = node["room_owner"].Text();
    room.RoomName = node["roomname"].Text();
    room.Passcode = node["passcode"].Bool();
    room.Players = std::move(*players);
    return room;
}

bool RoomInfo::IsMember(std::string_view userId) const {
    return FindBy(Players, &UserItem::Id, userId) != nullptr;
}

void RoomListDTO::Parse(const Json& reply) {
    _node = reply;
    UserId = reply["user_id"].Text();
    // The filter reads UserId through this, so UserId must be set first. For user "7", a room with
    // players "7" and "8" is dropped and one with "8" and "9" stays.
    Rooms = Filtered(ReadRooms(reply["rooms"]), [this](const RoomInfo& room) { return !room.IsMember(UserId); });
    MemberRooms = ReadRooms(reply["member_rooms"]);
    MemberGames = ReadRooms(reply["member_games"]);
}

}  // namespace tavik
