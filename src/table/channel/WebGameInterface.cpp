/*
 * Carries the table's moves and requests over a socket channel and spreads incoming commands to
 * the controller. Outgoing calls end in Send with an action name and a JSON payload; incoming JSON
 * enters at OnCommandReceived, which finds its handler in kRoutes. Init opens the channel and
 * subscribes to the socket, and Terminate undoes both. In between, each reopened connection joins
 * the channel again.
 */
#include "table/channel/WebGameInterface.h"

#include "base/Algorithms.h"
#include "base/Log.h"
#include "core/Managers.h"
#include "net/WsWrapper.h"
#include "rules/GameCommandDTO.h"
#include "table/TavikGame.h"

namespace tavik {
namespace {

struct Route {
    std::string_view CommandType;
    void (TavikGame::*Handler)(const GameCommandDTO&);
};

// A new kind of command needs only a row here and a controller method of the same signature. Types
// may share a handler, as "player_recover" and "player_joined" do.
constexpr Route kRoutes[] = {
    {"draw_leader", &TavikGame::DrawLeader},
    {"readycards", &TavikGame::ReadyCards},
    {"deal", &TavikGame::Deal},
    {"wait_for", &TavikGame::WaitFor},
    {"update_wait_for", &TavikGame::UpdateWaitForHit},
    {"results", &TavikGame::Results},
    {"update_game", &TavikGame::UpdateGame},
    {"game_done", &TavikGame::GameDone},
    {"update_game_done", &TavikGame::UpdateGameDone},
    {"chat_message", &TavikGame::ChatMessage},
    {"player_left", &TavikGame::UserMissed},
    {"player_recover", &TavikGame::UserRecovered},
    {"player_joined", &TavikGame::UserRecovered},
    {"players_settings_changed", &TavikGame::PlayersSettingsChanged},
    {"ads_bonus", &TavikGame::AdsBonus},
    {"validation_error", &TavikGame::ValidationError},
};

// Flags travel as "1" and "0", not as JSON true and false.
Json Flag(bool value) {
    return value ? "1" : "0";
}

}  // namespace

void WebGameInterface::Init(const std::string& gameId) {
    _socket = Managers::WS();
    _channel = std::make_unique<Channel>(*_socket, "gameplay", gameId);
    // The listeners are set before Join, so that neither its result nor the first command can
    // arrive unheard.
    _channel->CommandReceived.Subscribe(*this, &WebGameInterface::OnCommandReceived);
    _channel->JoinResultReceived.Subscribe(_game, &TavikGame::JoinResult);
    _channel->ErrorReceived.Subscribe(_game, &TavikGame::Error);
    Join();
    _socket->ConnectionOpened.Subscribe(*this, &WebGameInterface::OnConnectionOpened);
    _socket->ConnectionBroken.Subscribe(*this, &WebGameInterface::OnConnectionClosed);
    _socket->ConnectionClosed.Subscribe(*this, &WebGameInterface::OnConnectionClosed);
}

// Does nothing before Init or after Terminate, when there is no channel.
void WebGameInterface::Join() {
    if (_channel) _channel->Join();
}

void WebGameInterface::Terminate() {
    // From here on Join and Send have no effect. The socket comes from Managers and is not closed
    // here, so its subscriptions must be removed one by one; it is null if Init has not run.
    _channel.reset();
    if (!_socket) return;
    _socket->ConnectionOpened.Unsubscribe(*this);
    _socket->ConnectionBroken.Unsubscribe(*this);
    _socket->ConnectionClosed.Unsubscribe(*this);
}

void WebGameInterface::SendTrump(CardSuit trump) {
    Send("set_trump", Json::Object({{"trump", NameOf(trump)}}));
}

void WebGameInterface::SendOrder(int order) {
    Send("order", Json::Object({{"order", order}}));
}

void WebGameInterface::SendHit(const CardValue& cardValue) {
    Json payload = Json::Object({{"trick", cardValue.Id}});
    // An ordinary card is sent as its id alone. A tavik also needs the choice made with it: the
    // option as a number and the suit by name.
    if (cardValue.IsTavik()) {
        payload.Set("option", static_cast<int>(cardValue.Option)).Set("option_suit", NameOf(cardValue.OptionSuit));
    }
    Send("set_trick", payload);
}

void WebGameInterface::SendChatMessage(int receiver, const std::string& productId) {
    Send("chat_message", Json::Object({{"receiver", receiver}, {"product", productId}}));
}

void WebGameInterface::SendVirtualGift(const std::string& receiverId, const std::string& productId, int count,
                                       bool isPrivate, bool isAnon) {
    Send("send_gift", Json::Object({{"receiver_id", receiverId},
                                    {"product_id", productId},
                                    {"count", count},
                                    {"private", Flag(isPrivate)},
                                    {"anon", Flag(isAnon)}}));
}

void WebGameInterface::Leave() {
    // The channel must send its leave first, because Terminate destroys it.
    if (_channel) _channel->Leave();
    Terminate();
}

void WebGameInterface::FinishGame(const std::string& gameResults) {
    Send("finish_game", Json::Object({{"game_results", gameResults}}));
}

void WebGameInterface::UpdateIsChatAllowed(bool value) {
    Send("update_is_game_chat_allowed", Json::Object({{"value", Flag(value)}}));
}

void WebGameInterface::UpdateIsVirtualGiftsAllowed(bool value) {
    Send("update_is_virtual_gifts_allowed", Json::Object({{"value", Flag(value)}}));
}

// Without a channel the payload is dropped, neither queued nor reported.
void WebGameInterface::Send(std::string_view action, const Json& payload) const {
    if (_channel) _channel->Send(action, payload);
}

// For actions that have no arguments; the payload is the same each time.
void WebGameInterface::Request(std::string_view action) const {
    Send(action, Json::Object({{"message", "hello"}}));
}

void WebGameInterface::OnConnectionOpened() {
    log::Info("WebGameInterface OnConnectionOpened");
    // The controller hears of the connection before the channel is joined again, so its own
    // handling runs ahead of the join.
    _game.OnConnectionOpened();
    Join();
}

// Serves both the broken and the closed signal, so the controller is not told which it was. The
// channel is kept for the next opening.
void WebGameInterface::OnConnectionClosed() {
    log::Info("WebGameInterface OnConnectionClosed");
    _game.OnConnectionClosed();
}

// A node of type "deal" finds the third route and ends in the controller's Deal. An unknown type
// is passed over silently; a known one that cannot be parsed is logged, and no handler is called.
void WebGameInterface::OnCommandReceived(const Json& node) {
    const Route* route = FindBy(kRoutes, &Route::CommandType, node["type"].Text());
    if (!route) return;
    if (const auto command = GameCommandDTO::FromJson(node)) return (_game.*route->Handler)(*command);
    log::Error("The game command \"{}\" cannot be read and is not applied", route->CommandType);
}

}  // namespace tavik
