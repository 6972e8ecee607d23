/*
 * Drives a player through the HTTP and WebSocket interfaces and makes the asynchronous exchange
 * look synchronous to a test. Requests and socket traffic are pumped by Await, which also lets the
 * server answer. Incoming commands are logged by Receive and may trigger replies from Follow and
 * Play; CatchUp repeats a heartbeat until no such reply is outstanding. The ServerTest helpers at
 * the end move the server's clock second by second and let the clients catch up in between.
 */
#include "devserver/ScriptedClient.h"

#include <thread>

#include "base/Crypto.h"
#include "base/StringExtended.h"

namespace tavik {

ScriptedClient::ScriptedClient(std::string host, std::shared_ptr<HttpTransport> http,
                               std::shared_ptr<WebSocketTransport> sockets, std::function<void()> serve)
    : _host(std::move(host)), _http(std::move(http)), _sockets(std::move(sockets)), _serve(std::move(serve)) {}

// The server answers first, then both transports deliver, and only then is the condition tested.
// The limit of one minute is real time, not the server's clock, so a missing answer ends in an
// exception instead of a hang.
void ScriptedClient::Await(const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (true) {
        _serve();
        _http->Poll();
        _sockets->Poll();
        if (isDone()) return;
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the server does not answer");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

ScriptedClient::Reply ScriptedClient::Ask(HttpRequest::Verb verb, const std::string& path, const HttpBody& body) {
    std::optional<HttpResponse> response;
    // A full URL is used as it stands; any other path gets the host in front.
    _http->Send({.Url = path.starts_with("http") ? path : _host + path,
                 .Method = verb,
                 .Headers = {{"Authorization", "Bearer " + Session.AccessToken},
                             {"client-version", Version},
                             {"Content-Type", body.ContentType}},
                 .Body = body.Content},
                {*this, [&](const HttpResponse& ended) { response = ended; }});
    // The handler writes to a local variable, so the method must not go on until the response is
    // in.
    Await([&] { return response.has_value(); });
    return {response->Status, response->Body, Json::Parse(response->Body)};
}

// Signs the expiry, the first field and the secret, joined without separators, such as
// "expired_at=2000000000ios_sub=abcsecret". The field to be signed must therefore come first in
// the list; later ones, like the username, are not covered.
ScriptedClient::Reply ScriptedClient::Enter(const std::string& path, HttpBody::Fields fields, std::string_view secret) {
    const auto text = fmt::format("expired_at=2000000000{}={}{}", fields[0].first, fields[0].second, secret);
    fields.insert(fields.end(), {{"expired_at", "2000000000"}, {"sig", StringExtended::Base64Encode(Sha256(text))}});
    const Reply reply = Post(path, fields);
    // A refused request leaves the former session in place.
    if (reply.Node.Has("data")) Session = TSession(reply.Node);
    return reply;
}

ScriptedClient::Reply ScriptedClient::SignUp(std::string_view secret) {
    // The name mixes Georgian letters with quotation marks, so it must survive both the form
    // encoding and the JSON reply.
    return Enter("/api/users/sign_up_ios_sub", {{"random_string", "0123456789"}, {"username", "ნინო \"N\""}}, secret);
}

ScriptedClient::Reply ScriptedClient::SignIn(std::string_view secret) {
    return Enter("/api/users/sign_in_ios_sub", {{"ios_sub", Session.IOSSub}}, secret);
}

int ScriptedClient::Connect() {
    const auto url =
        fmt::format("{}/socket/websocket?user_id={}&access_token={}", _host, Session.UserId, Session.AccessToken);
    _socket = _sockets->Open({.Url = url, .SilenceSeconds = 60});
    std::optional<int> refusal;
    _socket->Failed.Subscribe(*this, [&](int status, const std::string&) { refusal = status; });
    _socket->Received.Subscribe(*this, &ScriptedClient::Receive);
    Await([&] { return refusal || _socket->IsOpen(); });
    // The handler refers to the local refusal and must be gone before this method returns.
    _socket->Failed.Clear();
    return refusal.value_or(0);
}

void ScriptedClient::Write(std::string_view topic, std::string_view event, const Json& payload) {
    // Tells CatchUp that another round is needed, since this message may bring further answers.
    _hasWritten = true;
    _socket->Send(Json::Object({{"topic", topic}, {"event", event}, {"ref", "1"}, {"payload", payload}}).ToString());
}

// Sends without waiting, which is what the handlers need, as they run inside an Await. The event
// takes its prefix from the topic: "order" on "gameplay:17" becomes "gameplay:order".
void ScriptedClient::Queue(std::string_view action, const Json& payload) {
    Write(_topic, fmt::format("{}:{}", _topic.substr(0, _topic.find(':')), action), payload);
}

JoinResultDTO ScriptedClient::Join(std::string topic, const std::string& passcode) {
    // Set before writing, because Receive drops frames of any other topic.
    _topic = std::move(topic);
    Write(_topic, "phx_join", Json::Object({{"passcode", passcode}}));
    CatchUp();
    return JoinResultDTO(_joinResult);
}

void ScriptedClient::Send(std::string_view action, const Json& payload) {
    Queue(action, payload);
    CatchUp();
}

void ScriptedClient::CatchUp() {
    // Lets Run include clients that never connected or whose socket was cut.
    if (!_socket || !_socket->IsOpen()) return;
    // The server refuses the trump suit until the first cards are out, so it is offered until it is taken.
    if (Plays && _mustPickTrump) Queue("set_trump", Json::Object({{"trump", "suit_H"}}));
    // The heartbeat is answered after the messages sent before it, so its answer marks that those
    // have been dealt with.
    do {
        Write("phoenix", "heartbeat", Json::Object());
        // Must follow the heartbeat's own Write, which sets _hasWritten. From here on the flag
        // shows only what the handlers wrote during the wait.
        _hasWritten = _heartbeatAnswered = false;
        Await([this] { return _heartbeatAnswered || !_socket->IsOpen(); });
    } while (_hasWritten && _socket->IsOpen());
}

const GameCommandDTO* ScriptedClient::Last(std::string_view type) const {
    // Searches from the newest command back. The pointer stays valid while commands are added to
    // the deque, until the log is cleared.
    const auto found = std::ranges::find(Commands.rbegin(), Commands.rend(), type, &GameCommandDTO::CommandType);
    return found == Commands.rend() ? nullptr : &*found;
}

void ScriptedClient::Receive(const std::string& text) {
    const Json frame = Json::Parse(text);
    const Json& response = frame["payload"]["response"];
    if (frame["topic"].Text() == "phoenix") _heartbeatAnswered = true;
    if (frame["topic"].Text() != _topic) return;
    if (response.Has("error")) ErrorCodes.push_back(response["error"]["code"].Int());
    if (response.Has("join_result")) _joinResult = response["join_result"];
    if (!frame["payload"].Has("command")) return;

    // A matchmaking room lists profiles, which are no seat records.
    Json node = frame["payload"]["command"];
    if (_topic.starts_with("auto_room")) node.Remove("players");
    const auto command = GameCommandDTO::FromJson(node);
    // On failure this leaves Receive at once, so an unreadable command is neither logged nor
    // answered.
    ASSERT_TRUE(command) << text;
    Commands.push_back(*command);
    if (Follows) Follow(*command);
    if (Plays) Play(*command);
}

void ScriptedClient::Follow(const GameCommandDTO& command) {
    const std::string& type = command.CommandType;
    if (type == "game_start") {
        // The topic changes first, so that the join and update_game both go to the new game.
        _topic = "gameplay:" + command.CreatedGameId;
        Write(_topic, "phx_join", Json::Object());
        Queue("update_game");
    }
    if (type == "update_game") Seat = command.Position;
    if (type == "deal" || type == "readycards") {
        // Worked out anew at each deal, so the offer of a trump suit ends with the next split.
        _mustPickTrump = command.Split == 1 && WrapSeat(command.GamePhase + command.GameLeader) == Seat;
    }
    if (type == "draw_leader" || type == "readycards") Queue("draw_game");
    if (type == "game_done") Queue("update_game_done");
}

void ScriptedClient::Play(const GameCommandDTO& command) {
    if (command.WaitFor != Seat) return;
    // A bid can be made straight from wait_for. For a card the client first asks for
    // update_wait_for, whose answer supplies the table and the playable cards.
    if (command.CommandType == "wait_for" && command.GameState == GameState::Order) {
        Queue("order", Json::Object({{"order", command.OrdersAvailable.at(0)}}));
    } else if (command.CommandType == "wait_for") {
        Queue("update_wait_for");
    } else if (command.CommandType == "update_wait_for") {
        // An empty table means that this seat leads, which calls for other options than following.
        const bool leads = command.Table.empty();
        Queue("set_trick", Json::Object({{"trick", command.TricksAvailable.at(0).Id},
                                         {"option", leads ? 2 : 0},
                                         {"option_suit", leads ? "suit_S" : "suit_I"}}));
    }
}

ScriptedClient& ServerTest::NewClient() {
    // Advance(0) lets the server answer without letting time pass.
    return Clients.emplace_back("http://server", Network.MakeHttp(), Network.MakeWebSockets(),
                                [this] { Server.Advance(0); });
}

ScriptedClient& ServerTest::NewPlayer() {
    ScriptedClient& client = NewClient();
    client.SignUp();
    client.Connect();
    return client;
}

void ServerTest::Run(double seconds) {
    // Time moves in whole seconds, so 2.5 runs three steps. Clients catch up after each one and
    // can answer a turn before the next second passes.
    for (double passed = 0; passed < seconds; ++passed) {
        Server.Advance(1);
        for (ScriptedClient& client : Clients) client.CatchUp();
    }
}

bool ServerTest::RunUntil(const ScriptedClient& client, std::string_view type) {
    // Compares addresses, not contents: a new command is a new element of the deque. One that was
    // there before the call does not count, even if it is of the right type.
    const GameCommandDTO* before = client.Last(type);
    for (int second = 0; second < 1800 && client.Last(type) == before; ++second) Run(1);
    return client.Last(type) != before;
}

void ServerTest::JoinRatingGame(ScriptedClient& client, bool isShort) {
    const JoinGameResult room(client.Post("/api/rating_game/join", {{"short", isShort ? "1" : "0"}}).Node);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(room.Server, "auto_room");
    ASSERT_TRUE(client.Join("auto_room:" + room.RoomId).Success);
}

}  // namespace tavik
