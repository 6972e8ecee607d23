/*
 * Turns the events that players send into game actions, and builds the commands that go back.
 * Receive picks the handler by event name; game moves pass to Move, whose results reach everyone
 * by broadcast, while state requests are answered only to the connection that asked. Commands are
 * layered: Command holds the bare header, GameCommand adds players and scores, and DealCommand and
 * FinalCommand add the deal or the settlement. What they report is read from _wait, _turn,
 * _deadline, _away, _rows and _settlement, so these must be up to date before a command is built.
 */
#include "devserver/game/Table.h"

#include "devserver/World.h"
#include "devserver/accounts/Profile.h"
#include "devserver/accounts/Shop.h"
#include "devserver/content/Achievements.h"
#include "devserver/content/ChatGoods.h"
#include "devserver/content/Goods.h"
#include "devserver/game/GameRecords.h"

namespace tavik::devserver {
namespace {

constexpr double kArrivalSeconds = 15;
constexpr int kAssistantSeconds = 10;
/// The one error code of this channel that the client passes over.
constexpr auto kQuietError = static_cast<ErrorCode>(5);

}  // namespace

// The terms have been moved into Channel by the time the body runs, so it reads them through
// GameTerms() and not from the parameter.
Table::Table(World& world, Terms terms, const Seating& seating)
    : Channel(world, "gameplay", std::move(terms)), _game(world.Dice), _alarm(world.Time) {
    _seats = seating;
    _game.Initialize({}, 0, world.Dice.Range(1, kSeatCount + 1), GameTerms().Rules, GameTerms().Short);
    // The game goes on as soon as each person at the table has sent update_game, or after 15
    // seconds without them.
    AwaitEveryone(Wait::Arrivals, kArrivalSeconds, &Table::PrepareDraw);
}

// Channels of other types are passed over by the cast, so a player who is only in those gets null.
Table* Table::RatingGameOf(World& world, const Account& player) {
    for (Channel* channel : world.Rooms.ActiveOf(player, true)) {
        if (auto* table = dynamic_cast<Table*>(channel)) return table;
    }
    return nullptr;
}

Wire Table::Listing() const {
    return Channel::Listing().Set("gamestate", 1).Set("passcode", false);
}

// An event that matches no branch is dropped without a reply. Only a refused move and a refused
// finish_game are answered with validation_error.
void Table::Receive(Connection& from, std::string_view event, const Json& payload) {
    Account& player = from.Player();
    const int seat = SeatOf(player);
    const auto answer = [&](const Wire& command) { from.Command(Topic(), command); };

    if (event == "update_game") {
        // The full state goes out before Hear, which may move the game on. A client can also ask
        // again later in the game: Hear then ignores it, and the answer still brings the client up
        // to date.
        answer(DealCommand("update_game", seat));
        Hear(Wait::Arrivals, seat);
    } else if (event == "draw_game") {
        Hear(Wait::DealRequests, seat);
    } else if (event == "update_wait_for") {
        // Only the player whose card is awaited gets an answer here; a request at other times is
        // dropped.
        if (_wait == Wait::Card && _turn == seat) answer(TurnCommand("update_wait_for", seat));
    } else if (event == "set_trump" || event == "order" || event == "set_trick") {
        if (!Move(seat, event, payload)) answer(Command("validation_error"));
    } else if (event == "finish_game") {
        // The results arrive as a string that itself holds JSON, hence the second parse.
        if (!FinishWith(Json::Parse(payload["game_results"].Text()))) answer(Command("validation_error"));
    } else if (event == "update_game_done") {
        if (_settlement) answer(FinalCommand("update_game_done", seat));
    } else if (event == "ads_bonus") {
        if (_settlement && _settlement->GrantAdsBonus(seat)) answer(FinalCommand("ads_bonus", seat));
    } else if (event == "recover_control") {
        HandBack(seat, "player_recover");
    } else if (event == "leave") {
        Dismiss(player);
        // Leaving gives the seat to the bot at once, whereas a lost connection keeps it for the
        // player until the move clock runs out.
        HandToBot(seat);
    } else if (event == "chat_message") {
        Chat(player, payload);
    } else if (event == "send_gift") {
        Give(from, payload);
    } else if (event == "update_is_game_chat_allowed") {
        ChangeSetting(player.AllowsChat, payload);
    } else if (event == "update_is_virtual_gifts_allowed") {
        ChangeSetting(player.AllowsGifts, payload);
    }
}

void Table::OnJoined(Account& player) {
    HandBack(SeatOf(player), "player_joined");
}

void Table::OnDisconnected(Account& player) {
    // The seat stays the player's own until its move time runs out.
    Broadcast(Command("player_left").Set("player", SeatOf(player)));
}

Wire Table::SeatRecord(const Account& player) const {
    const int seat = SeatOf(player);
    // A made-up player counts as online without a connection. The bot flag comes from _away alone,
    // so being made up does not by itself show here as bot control.
    const bool isOnline = player.MadeUp || (IsPresent(player) && !_away[seat]);
    return SeatedProfile(player, seat).Set("online", isOnline).Set("controlled_by_bot", _away[seat]);
}

void Table::HandToBot(int seat) {
    // This must be set before the clock is wound, because WindMoveClock asks IsBot whether to
    // allow a person's time or a bot's short delay.
    _away[seat] = true;
    Broadcast(Command("player_left").Set("player", seat));
    if (_turn == seat) WindMoveClock();
}

void Table::HandBack(int seat, std::string_view type) {
    // The clock is wound again only if a bot had the seat. _deadline does not move: a player who
    // returns 5.5 seconds into a 20-second turn has 14.5 seconds left, plus the grace.
    const bool wasAway = std::exchange(_away[seat], false);
    Broadcast(Command(type).Set("player", seat).Set("players", SeatRecords()));
    if (wasAway && _turn == seat) WindMoveClock();
}

void Table::Chat(Account& sender, const Json& payload) {
    const std::string codename = payload["product"].Text();
    const int receiver = payload["receiver"].Int();
    const bool isPhrase = FindGood(kPhrases, codename);
    // A codename must be a known phrase or smile. Receiver 0 is accepted as naming no seat; any
    // other number must be a real seat.
    if ((!isPhrase && !FindGood(kSmiles, codename)) || (receiver != 0 && !IsSeat(receiver))) return;

    sender.AddFeat(feat::kMessages);
    Broadcast(Command("chat_message")
                  .Set("chat_type", isPhrase ? ChatType::Phrase : ChatType::Smile)
                  .Set("chat_codename", codename)
                  .Set("sender", SeatOf(sender))
                  .Set("sender_id", sender.Id)
                  .Set("receiver", receiver));
}

void Table::Give(Connection& from, const Json& payload) {
    Account& sender = from.Player();
    const GiftOrder order{payload["product_id"].Text(), payload["receiver_id"].Int(), payload["count"].Int(),
                          payload["private"].Int() == 1, payload["anon"].Int() == 1};
    if (const auto refusal = SendGift(_world, sender, order)) {
        // Only a lack of chips keeps its own code. Other refusals take the quiet code, with the
        // reason still in the record.
        const ErrorCode code = refusal->Code == ErrorCode::NoChips ? ErrorCode::NoChips : kQuietError;
        return from.Reply(Topic(), false,
                          Wire::Object({{"type", "error"}, {"error", ErrorRecord(code, refusal->Reason)}}));
    }

    const int receiver = SeatOf(*_world.Players.Find(order.ReceiverId));
    // The gift has been sent by now; it is just not shown at this table when the receiver does not
    // sit here.
    if (receiver == 0) return;
    Broadcast([&](int seat) {
        Wire message = Command("chat_message");
        message.Set("chat_type", ChatType::Gift)
            .Set("chat_codename", order.Codename)
            .Set("receiver", receiver)
            .Set("receiver_id", order.ReceiverId)
            .Set("private", order.Private)
            .Set("anon", order.Anonymous);
        // The message is built for each seat because not everyone may learn who gave. If seat 1
        // sends seat 3 a private gift that is not anonymous, seats 1 and 3 see the sender and the
        // others do not; if it is anonymous, only seat 1 does.
        const bool knowsSender = seat == SeatOf(sender) || (!order.Anonymous && (!order.Private || seat == receiver));
        if (knowsSender) message.Set("sender", SeatOf(sender)).Set("sender_id", sender.Id);
        return message;
    });
}

// The setting is a reference into the account itself, so the store has to be told of the change. A
// value other than 1 switches it off.
void Table::ChangeSetting(bool& setting, const Json& payload) {
    setting = payload["value"].Int() == 1;
    _world.Players.MarkChanged();
    Broadcast(Command("players_settings_changed").Set("players", SeatRecords()));
}

int Table::ExtraSecondsOf(int seat) const {
    // The seat may be 0 when nobody is to move, so it is checked before PlayerAt, which would
    // otherwise index before the first seat.
    return IsSeat(seat) && PlayerAt(seat).Installed(kAssistant) ? kAssistantSeconds : 0;
}

Wire Table::Command(std::string_view type) const {
    // The settlement overrides the rules' own state, since FinishWith can end a game while _game
    // is still in the middle of a deal.
    const GameState state = _settlement ? GameState::GameDone : _game.GameState();
    return Wire::Object({{"type", type}, {"gameid", Id()}, {"gamestate", state}});
}

Wire Table::GameCommand(std::string_view type, int seat) const {
    return Command(type)
        .Set("server", Kind())
        .Set("roomtype", GameTerms().Rated ? RoomType::rating_game : RoomType::room_game)
        .Set("gametype", GameTerms().Rules)
        .Set("short", GameTerms().Short)
        .Set("chips_bet", GameTerms().Bet)
        .Set("position", seat)
        .Set("players", SeatRecords())
        .Set("score_list", ScoreList(_rows));
}

Wire Table::DealCommand(std::string_view type, int seat) const {
    Wire command = GameCommand(type, seat);
    AddDeal(command, _game, seat);
    AddTurn(command, seat);
    return command;
}

Wire Table::TurnCommand(std::string_view type, int seat) const {
    Wire command = Command(type).Set("position", seat);
    AddDeal(command, _game, 0);
    AddTurn(command, seat);
    return command;
}

// Needs a settlement; both callers test for it first.
Wire Table::FinalCommand(std::string_view type, int seat) const {
    Wire command = GameCommand(type, seat);
    _settlement->AddTo(command, seat);
    return command;
}

void Table::AddTurn(Wire& command, int seat) const {
    // The person's alarm rings a little after the deadline, so the remainder is held at 0 and not
    // sent as negative. With the assistant installed, a fresh turn gives a move_time of 20000, a
    // penalty of 10000 and about 30000 left.
    const double secondsLeft = _turn ? std::max(TotalSeconds(_deadline - _world.Now()), 0.0) : kMoveSeconds;
    command.Set("wait_for", _turn)
        .Set("move_time", kMoveSeconds * kMilliseconds)
        .Set("move_time_left", std::lround(secondsLeft * kMilliseconds))
        .Set("move_time_penalty", ExtraSecondsOf(_turn) * kMilliseconds);
    // The playable cards would give away part of a hand, so only the seat that is to play receives
    // them.
    if (_wait == Wait::Card && _turn == seat) command.Set("tricks_available", PlayableCards(_game));
}

}  // namespace tavik::devserver
