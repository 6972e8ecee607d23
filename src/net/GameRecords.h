#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/DTO.h"
#include "rules/UserItem.h"

// What the lobby learns about games and rooms.
namespace tavik {

struct CurrentGamesDTO : DTO {
    /// Empty when there is no rating game to rejoin.
    std::string RatingGameId;

    explicit CurrentGamesDTO(const Json& reply) { CurrentGamesDTO::Parse(reply); }
    void Parse(const Json& reply) override;
};

struct CurrentOnlineDTO : DTO {
    int RatingGamesCount = 0;
    int CustomGamesCount = 0;
    int RatingGameChipsBet = 0;
    int RatingGameShortChipsBet = 0;

    explicit CurrentOnlineDTO(const Json& reply) { CurrentOnlineDTO::Parse(reply); }
    void Parse(const Json& reply) override;
};

/// Where to go after asking for a rating game or creating a room.
struct JoinGameResult : DTO {
    /// "auto_room" for a matchmaking room, "gameplay" for a game that already runs.
    std::string Server;
    std::string RoomId;

    explicit JoinGameResult(const Json& reply) { JoinGameResult::Parse(reply); }
    void Parse(const Json& reply) override;
};

/// The answer to joining a channel.
struct JoinResultDTO : JsonRecord {
    bool Success;
    int Code;
    std::string Reason;

    explicit JoinResultDTO(const Json& node);
};

/// One custom room. Its text form may hold the pass code: log it only through `TextWithoutSecrets`.
struct RoomInfo : JsonRecord {
    std::string RoomId;
    std::string Server;
    int GameType = 0;
    bool Short = false;
    int GameState = 0;
    int ChipsBet = 0;
    std::string RoomOwner;
    std::string RoomName;
    /// Whether it has one.
    bool Passcode = false;
    std::vector<UserItem> Players;

    using JsonRecord::JsonRecord;

    /// Nothing when one of its players cannot be read.
    static std::optional<RoomInfo> FromJson(const Json& node);

    bool IsMember(std::string_view userId) const;
    /// Its game runs, and `RoomId` is the game's.
    bool IsPlaying() const { return Server == "gameplay"; }
};

struct RoomListDTO : DTO {
    /// The asking player.
    std::string UserId;
    /// The rooms that they are not in.
    std::vector<RoomInfo> Rooms;
    std::vector<RoomInfo> MemberRooms;
    std::vector<RoomInfo> MemberGames;

    explicit RoomListDTO(const Json& reply) { RoomListDTO::Parse(reply); }
    void Parse(const Json& reply) override;
};

}  // namespace tavik
