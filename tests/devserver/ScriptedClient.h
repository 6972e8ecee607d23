#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "devserver/transport/InProcessNetwork.h"
#include "net/GameRecords.h"
#include "net/HttpBody.h"
#include "records/TSession.h"
#include "rules/GameCommandDTO.h"

namespace tavik {

inline constexpr std::string_view kSecret = "secret";

/// A player without a screen. It speaks through the game's transports and reads with the game's records.
class ScriptedClient : public Object {
public:
    struct Reply {
        int Status = 0;
        Bytes Body;
        Json Node;

        /// The status and the error code.
        std::pair<int, int> Refusal() const { return {Status, Node["code"].Int()}; }
    };

    /// `serve` lets the server answer, without moving its clock.
    ScriptedClient(std::string host, std::shared_ptr<HttpTransport> http, std::shared_ptr<WebSocketTransport> sockets,
                   std::function<void()> serve);

    Reply Get(const std::string& path) { return Ask(HttpRequest::Verb::Get, path, {}); }
    Reply Post(const std::string& path, const HttpBody::Fields& fields = {}) {
        return PostBody(path, HttpBody::OfForm(fields));
    }
    Reply PostBody(const std::string& path, const HttpBody& body) { return Ask(HttpRequest::Verb::Post, path, body); }
    Reply SignUp(std::string_view secret = kSecret);
    Reply SignIn(std::string_view secret = kSecret);

    /// The status of the refusal, or 0 once it is open.
    int Connect();
    void Disconnect() { _socket.reset(); }
    JoinResultDTO Join(std::string topic, const std::string& passcode = {});
    /// Returns once the answers are in.
    void Send(std::string_view action, const Json& payload = Json::Object());
    /// Takes in all that the server has sent so far, and answers it.
    void CatchUp();
    /// Of that type; null if there was none.
    const GameCommandDTO* Last(std::string_view type) const;

    TSession Session;
    std::string Version = "3.0.0";
    /// Follows a room into its game, and asks for deals and for the final record.
    bool Follows = true;
    /// Makes the first legal move in each of its turns.
    bool Plays = true;
    int Seat = 0;
    std::deque<GameCommandDTO> Commands;
    std::vector<int> ErrorCodes;

private:
    Reply Ask(HttpRequest::Verb verb, const std::string& path, const HttpBody& body);
    Reply Enter(const std::string& path, HttpBody::Fields fields, std::string_view secret);
    void Await(const std::function<bool()>& isDone);
    void Write(std::string_view topic, std::string_view event, const Json& payload);
    void Queue(std::string_view action, const Json& payload = Json::Object());
    void Receive(const std::string& text);
    void Follow(const GameCommandDTO& command);
    void Play(const GameCommandDTO& command);

    std::string _host;
    std::shared_ptr<HttpTransport> _http;
    std::shared_ptr<WebSocketTransport> _sockets;
    std::function<void()> _serve;
    std::unique_ptr<WebSocket> _socket;
    std::string _topic;
    Json _joinResult;
    bool _hasWritten = false;
    bool _heartbeatAnswered = false;
    bool _mustPickTrump = false;
};

/// A server with clients in the same process.
class ServerTest : public testing::Test {
protected:
    ScriptedClient& NewClient();
    /// Signed up and connected.
    ScriptedClient& NewPlayer();
    devserver::Account& AccountOf(const ScriptedClient& client) {
        return *Server.State().Players.Find(std::stoi(client.Session.UserId));
    }
    void Run(double seconds);
    /// False if half an hour brings the client no such command.
    bool RunUntil(const ScriptedClient& client, std::string_view type);
    void JoinRatingGame(ScriptedClient& client, bool isShort = true);

    devserver::DevServer Server{{.GuestSecret = std::string(kSecret)}};
    devserver::InProcessNetwork Network{Server};
    std::deque<ScriptedClient> Clients;
};

}  // namespace tavik
