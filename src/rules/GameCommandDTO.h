#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/DTO.h"
#include "records/UserRating.h"
#include "rules/CardValue.h"
#include "rules/UserItem.h"
#include "rules/score/ScoreDetailing.h"
#include "rules/score/ScoreLine.h"

namespace tavik {

enum class RoomType { unknown, rating_game, room_game, singleplayer };

// A custom game's settings. The client keeps them and acts on none.
enum class GameSize { standard, nines_x4, nines_x2 };
enum class DeckType { cards_36, cards_38 };
enum class PenaltyMode { negative, positive };
enum class PenaltyType { penalty_200, penalty_500, penalty_200_or_500, hishts, x100 };
enum class BountyMode { next, all_other };

/// The one record in which every command of a game or a custom room arrives, from the server or from a local game.
/// A command fills only the fields it needs. Seats, phases and counts are as the sender gave them: check before use.
class GameCommandDTO : public DTO {
public:
    static constexpr int kDefaultMoveTime = 20000;

    std::string GameId;
    std::string Server;
    std::string CommandType;
    int CoinsBet = 0;
    int ChipsBet = 0;
    tavik::RoomType RoomType{};
    tavik::GameState GameState{};
    std::vector<UserItem> Players;
    /// The receiving player's own seat.
    int Position = 0;
    bool Short = false;
    tavik::GameRules GameRules{};
    tavik::GameSize GameSize{};
    tavik::DeckType DeckType{};
    tavik::PenaltyMode PenaltyMode{};
    tavik::PenaltyType PenaltyType{};
    tavik::BountyMode BountyMode{};
    bool LastHishtPenalty = false;
    bool LastHishtBounty = false;
    int GamePhase = 0;
    /// The seat that drew the first ace.
    int GameLeader = 0;

    // The cards.
    std::optional<CardValue> FirstCardOnAce;
    CardList Table;
    CardList Deck;
    CardList Hands;
    CardList LastTrick;
    /// The playable cards of the seat to play.
    CardList TricksAvailable;
    /// 0 for a whole deal, 1 and 2 for the parts of a split one.
    int Split = 0;
    std::optional<CardValue> Trump;
    CardSuit TrumpSuit = CardSuit::suit_I;

    // The turn. Times are milliseconds.
    int MoveTime = kDefaultMoveTime;
    int MoveTimeLeft = kDefaultMoveTime;
    int MoveTimePenalty = 0;
    int WaitFor = 0;
    SeatMap<int> Orders;
    std::vector<int> OrdersAvailable;
    /// Who took each trick of the deal, oldest first.
    std::vector<int> WonList;
    SeatMap<int> Takens;
    /// Oldest deal first.
    std::vector<ScoreLine> ScoreList;

    // The end of the game.
    /// Places.
    SeatMap<int> Result;
    SeatMap<int> Elo;
    SeatMap<UserRating> Users;
    SeatMap<UserRating> UpdatedUsers;
    SeatMap<tavik::ScoreDetailing> ScoreDetailing;
    SeatMap<ScoreDetail> Total;
    std::vector<UserAchievement> UserAchievements;
    std::vector<UserRating> MiniHall;
    bool IsRewardAdsAllowed = false;
    int RewardAdsPosition = 0;
    bool RewardAdsApplied = false;

    // Presence and chat. Receiver 0 is the whole table.
    int Player = 0;
    int Sender = 0;
    int Receiver = 0;
    std::string SenderId;
    std::string ReceiverId;
    std::string ChatCodename;
    int ChatType = 0;
    bool Anon = false;
    bool Priv = false;

    // What the tutorial wants the player to do.
    int TutorialOrder = -1;
    bool TutorialOnlyTimer = false;
    bool TutorialDoesntRerunPlayerTimer = false;
    std::optional<CardValue> TutorialCard;

    // Custom rooms.
    std::string RoomId;
    std::string RoomOwner;
    std::string RoomName;
    std::string CreatedGameId;
    int ActionPlayer = 0;
    /// By the players' uid.
    std::map<std::string, bool> Confirm;

    /// Nothing when a card, the trump suit or a player's league cannot be read.
    static std::optional<GameCommandDTO> FromJson(const Json& node);
    /// Leaves the record as it was if the command cannot be read.
    void Parse(const Json& node) override;

    const UserItem* GetPlayer(int position) const;
    /// The codenames of the boosters that counted for a seat.
    std::vector<std::string> GetBoostersFor(int position) const;

private:
    void ReadSettings(const Json& node);
    bool ReadPlayers(const Json& node);
    bool ReadCards(const Json& node);
    bool ReadTrump(const Json& node);
    void ReadTurn(const Json& node);
    void ReadResults(const Json& node);
    void ReadChat(const Json& node);
    void ReadRoom(const Json& node);
};

/// An object keyed "1" to "4", with what `read` makes of each member that is there.
template <class Read>
auto ReadSeatMap(const Json& node, Read read) {
    SeatMap<decltype(read(node))> values;
    for (const int seat : kSeats) {
        if (const Json& value = node[std::to_string(seat)]; !value.IsMissing()) values.emplace(seat, read(value));
    }
    return values;
}

inline SeatMap<int> ReadSeatMap(const Json& node) {
    return ReadSeatMap(node, [](const Json& value) { return value.Int(); });
}

}  // namespace tavik
