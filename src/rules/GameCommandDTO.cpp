/*
 * Turns one JSON command into a filled record. The readers that can fail, for players, cards and
 * trump, run first and end the reading at once; the others put defaults in place of missing
 * members. Cards are sorted by their place code into the deck, the hands, the table and the last
 * trick. Lists that arrive newest first are turned round, and the tricks per seat are counted from
 * the list of winners.
 */
#include "rules/GameCommandDTO.h"

#include "base/Algorithms.h"
#include "base/EnumNames.h"
#include "base/Text.h"
#include "records/Rankings.h"

namespace tavik {
namespace {

// `names` must follow the order of the enum, since a name's position becomes the member's value:
// "nines_x2" at index 2 is `GameSize::nines_x2`. The text is lowercased first, so the names must
// be lowercase too. An unknown text gives the fallback.
template <class Enum, std::size_t Count>
Enum Setting(const Json& value, const std::string_view (&names)[Count], Enum fallback) {
    return MemberNamed<Enum>(names, ToLower(value.Text())).value_or(fallback);
}

template <class Record>
SeatMap<Record> SeatRecords(const Json& node) {
    return ReadSeatMap(node, [](const Json& value) { return Record(value); });
}

}  // namespace

std::optional<GameCommandDTO> GameCommandDTO::FromJson(const Json& node) {
    // Without its nulls, a null member reads like an absent one and gets the default. `_node`
    // still keeps the command as it came.
    const Json present = node.WithoutNulls();
    GameCommandDTO command;
    // Cards go before the trump, because both may set `Trump` and the explicit trump card has to
    // win.
    if (!command.ReadPlayers(present) || !command.ReadCards(present) || !command.ReadTrump(present))
        return std::nullopt;
    command._node = node;
    command.ReadSettings(present);
    command.ReadTurn(present);
    command.ReadResults(present);
    command.ReadChat(present);
    command.ReadRoom(present);
    return command;
}

// Success replaces the whole record, so fields that no reader fills, such as the tutorial's, go
// back to their defaults.
void GameCommandDTO::Parse(const Json& node) {
    if (auto command = FromJson(node)) *this = std::move(*command);
}

// The pointer leads into `Players` and is void once that list changes, as it does in a successful
// `Parse`. Null if nobody has that position.
const UserItem* GameCommandDTO::GetPlayer(int position) const {
    return FindBy(Players, &UserItem::Position, position);
}

std::vector<std::string> GameCommandDTO::GetBoostersFor(int position) const {
    std::vector<std::string> boosters;
    if (const auto reward = ScoreDetailing.find(position); reward != ScoreDetailing.end()) {
        for (const ScoreDetail& line : reward->second.ScoreDetails) {
            if (line.Source == "booster") boosters.push_back(line.SourceX);
        }
    }
    return boosters;
}

// Several defaults here differ from the field initialisers: a command without a position gets seat
// 1 and one without a leader gets -1, while an unread record holds 0 in both.
void GameCommandDTO::ReadSettings(const Json& node) {
    GameId = node["gameid"].Text();
    Server = node["server"].Text();
    CommandType = node["type"].Text();
    CoinsBet = node["coins_bet"].Int();
    ChipsBet = node["chips_bet"].Int();
    RoomType = static_cast<tavik::RoomType>(node["roomtype"].Int(static_cast<int>(RoomType::rating_game)));
    GameState = static_cast<tavik::GameState>(node["gamestate"].Int());
    Position = node["position"].Int(1);
    Short = node["short"].Bool();
    GameRules = static_cast<tavik::GameRules>(node["gametype"].Int(static_cast<int>(GameRules::Yard)));
    GameSize = Setting(node["game_size"], {"standard", "nines_x4", "nines_x2"}, GameSize::standard);
    DeckType = Setting(node["deck_type"], {"cards_36", "cards_38"}, DeckType::cards_36);
    PenaltyMode = Setting(node["penalty_mode"], {"negative", "positive"}, PenaltyMode::positive);
    PenaltyType = Setting(node["penalty_type"], {"penalty_200", "penalty_500", "penalty_200_or_500", "hishts", "x100"},
                          PenaltyType::penalty_200);
    BountyMode = Setting(node["bounty_mode"], {"next", "all_other"}, BountyMode::next);
    LastHishtPenalty = node["last_hisht_penalty"].Bool();
    LastHishtBounty = node["last_hisht_bounty"].Bool();
    GamePhase = node["gamephase"].Int(1);
    GameLeader = node["gameleader"].Int(-1);
}

bool GameCommandDTO::ReadPlayers(const Json& node) {
    const auto players = UserItem::ListFromJson(node["players"]);
    // The players end up in the reverse of the array's order; look a seat up with `GetPlayer`, not
    // by index.
    if (players) Players.assign(players->rbegin(), players->rend());
    return players.has_value();
}

bool GameCommandDTO::ReadCards(const Json& node) {
    // Both lists are read before any field is written, and one bad card in either rejects the
    // command.
    const auto cards = CardValue::ListFromJson(node["cards"]);
    const auto playable = CardValue::ListFromJson(node["tricks_available"]);
    if (!cards || !playable) return false;

    // The place codes do not overlap, so a card lands in one place at most: status 2 is in the
    // hand of seat 2, 6 (4 + 2) is on the table from seat 2, and 10 (8 + 2) is in the last trick.
    // Negative codes, such as `kOlderTrick`, join `Hands`, so that list holds more than the cards
    // still held.
    for (const CardValue& card : *cards) {
        if (card.Status == place::kDeck) Deck.push_back(card);
        if (card.IsInHand() || card.Status < 0) Hands.push_back(card);
        if (card.IsOnTable()) Table.push_back(card);
        if (card.IsInLastTrick()) LastTrick.push_back(card);
        if (card.Status == place::kTrump) Trump = card;
        if (card.Status == place::kFirstOnAce) FirstCardOnAce = card;
    }
    Split = node["split"].Int();
    TricksAvailable = *playable;
    return true;
}

bool GameCommandDTO::ReadTrump(const Json& node) {
    // Without this member, the trump card found among the cards stands and `TrumpSuit` stays
    // `suit_I`.
    if (!node.Has("trump")) return true;
    const std::optional<CardSuit> suit = SuitNamed(node["trump"].Text());
    if (!suit) return false;
    TrumpSuit = *suit;

    const std::string rank = node["trumprank"].Text("rank_I");
    // Only the suit was sent, so a trump card found by `ReadCards` is kept. Any other rank builds
    // a card that replaces it, and an unreadable rank rejects the command.
    if (rank == "rank_I") return true;
    Trump = CardValue::FromTexts("null", place::kTrump, rank, NameOf(*suit), 1, TavikOption::Play, "suit_I");
    return Trump.has_value();
}

// The server lists tricks and deals newest first.
void GameCommandDTO::ReadTurn(const Json& node) {
    MoveTime = node["move_time"].Int(kDefaultMoveTime);
    MoveTimeLeft = node["move_time_left"].Int(kDefaultMoveTime);
    MoveTimePenalty = node["move_time_penalty"].Int();
    WaitFor = node["wait_for"].Int(1);
    Orders = ReadSeatMap(node["orders"]);
    OrdersAvailable = node["orders_available"].Ints();

    WonList = node["won"].Ints();
    std::ranges::reverse(WonList);
    // Winners 2, 2, 4 give two tricks to seat 2 and one to seat 4; a seat without tricks gets no
    // entry.
    for (const int seat : WonList) ++Takens[seat];

    for (const Json& row : node["score_list"].Items()) {
        // Rows without a member "5" are left out, so `ScoreList` may be shorter than the list
        // sent.
        if (row.Has("5")) ScoreList.emplace_back(row);
    }
    std::ranges::reverse(ScoreList);
}

void GameCommandDTO::ReadResults(const Json& node) {
    Result = ReadSeatMap(node["result"]);
    Elo = ReadSeatMap(node["elo"]);
    Users = SeatRecords<UserRating>(node["users"]);
    UpdatedUsers = SeatRecords<UserRating>(node["updated_users"]);
    ScoreDetailing = SeatRecords<tavik::ScoreDetailing>(node["details"]);
    Total = SeatRecords<ScoreDetail>(node["total"]);
    UserAchievements = node["user_achievements"].List<UserAchievement>();
    MiniHall = RankedProfiles(node["mini_hall"], node["mini_hall_first"].Int());
    IsRewardAdsAllowed = node["is_reward_ads_allowed"].Bool();
    RewardAdsPosition = node["reward_ads_position"].Int();
    RewardAdsApplied = node["reward_ads_applied"].Bool();
}

void GameCommandDTO::ReadChat(const Json& node) {
    Player = node["player"].Int();
    Sender = node["sender"].Int();
    Receiver = node["receiver"].Int();
    SenderId = node["sender_id"].Text();
    ReceiverId = node["receiver_id"].Text();
    Anon = node["anon"].Bool();
    Priv = node["private"].Bool();
    ChatCodename = node["chat_codename"].Text();
    ChatType = node["chat_type"].Int();
}

void GameCommandDTO::ReadRoom(const Json& node) {
    // Entries are looked up by the players' uids, so an answer from anyone else is dropped. A
    // player who has not answered has no entry, which differs from an entry of false.
    for (const Json& player : node["players"].Items()) {
        const std::string uid = player["uid"].Text();
        if (node["confirm"].Has(uid)) Confirm[uid] = node["confirm"][uid].Bool();
    }
    RoomId = node["room_id"].Text();
    RoomOwner = node["room_owner"].Text();
    RoomName = node["roomname"].Text();
    CreatedGameId = node["created_game_id"].Text();
    ActionPlayer = node["action_player"].Int();
}

}  // namespace tavik
