/*
 * Drives the websocket client against real loopback servers and checks both ends: the frames and
 * codes the server gets, and the events, channel callbacks and log lines on the client's side.
 * Each test writes its server as a script that runs on connection threads, while the test's own
 * thread steps the application and waits. What scripts hand back passes through Shared or atomics,
 * which are declared before the server so that they outlive its threads. Waiting for an event
 * passes no game time; heartbeats and reconnects are given theirs by explicit steps.
 */
#include <atomic>

#include "base/StringExtended.h"
#include "engine/DebugLog.h"
#include "engine/Node.h"
#include "net/Channel.h"
#include "net/InviteData.h"
#include "net/Loopback.h"
#include "net/Network.h"
#include "net/WsWrapper.h"

namespace tavik {
namespace {

using Texts = std::vector<std::string>;

struct Socket : NetworkTest {
    Socket() {
        DebugLog::Instance().IsLogEnabled = DebugLog::Instance().IsWritelogEnabled = true;
        ws.ConnectionOpened.Subscribe(*this, [this] { events += "opened "; });
        ws.ConnectionClosed.Subscribe(*this, [this] { events += "closed "; });
        ws.ConnectionBroken.Subscribe(*this, [this] { events += "broken "; });
    }

    void Connect(const Loopback& server, const std::string& trusted = "") {
        InstallNetwork(app, MakeHttpTransport(), MakeWebSocketTransport(trusted));
        ws.Init({.Host = server.Address()});
        ws.SetSession(TSession(Json::Parse(R"({"data": {"user_id": 7, "jwt": "secret+token"}})")));
        ws.Connect();
    }

    // Takes the oldest event with its trailing space: "opened closed " gives "opened" and leaves
    // "closed ". After a timeout it returns an empty string, which matches no expected event.
    std::string NextEvent() {
        EXPECT_TRUE(Await([this] { return !events.empty(); }));
        const std::string next = events.substr(0, events.find(' '));
        events.erase(0, next.size() + 1);
        return next;
    }

    /// Answers pings and passes on the text frames, until the connection ends.
    void Listen(Peer& peer) {
        for (auto frame = peer.ReadFrame(); frame.first != 0 && frame.first != Peer::kClose; frame = peer.ReadFrame()) {
            frame.first == Peer::kPing ? peer.WriteFrame(Peer::kPong, "") : received.Add(frame.second);
        }
    }

    Shared<std::string> received;
    std::string events;
    WsWrapper& ws = app.Root().AddChild().Add<WsWrapper>();
};

TEST_F(Socket, FramesAndHeartbeatsGoOutAsTheServerExpectsAndNoSecretIsLogged) {
    const Loopback server([this](Peer& peer) { received.Add(peer.Upgrade().Line), Listen(peer); });
    Connect(server);
    const Channel room(ws, "custom_room", "5");
    // Sent before the connection opens, this must be dropped and not queued: it is absent from the
    // list expected below.
    room.Send("too_early");
    ASSERT_EQ(NextEvent(), "opened");

    room.Join(Json::Object({{"passcode", "pin-4711"}}));
    // Ten seconds of game time bring exactly one heartbeat, between the join and the leave.
    app.StepFor(10);
    room.Leave();
    ws.Disconnect();

    ASSERT_TRUE(Await([this] { return received.All().size() == 4; }));
    EXPECT_EQ(
        received.All(),
        (Texts{"GET /socket/websocket?user_id=7&access_token=secret%2Btoken HTTP/1.1",
               R"({"topic":"custom_room:5","event":"phx_join","ref":"1","payload":{"passcode":"pin-4711"}})",
               R"({"topic":"phoenix","event":"heartbeat","payload":{},"ref":"999"})",
               R"({"topic":"custom_room:5","event":"custom_room:leave","ref":"1","payload":{"message":"bye"}})"}));
    const std::string logged = log.Text() + DebugLog::Instance().GameLog();
    EXPECT_TRUE(Contains(logged, "phx_join"));
    for (const char* hidden : {"secret", "pin-4711", "heartbeat"}) EXPECT_FALSE(Contains(logged, hidden)) << hidden;
}

TEST_F(Socket, AChannelTakesOnlyItsOwnFramesAndSurvivesBadOnes) {
    // The frames to be ignored come before the good ones, so one wrongly accepted would stand
    // ahead of "join 5". The topic gameplay:11 begins with gameplay:1 and must still not match.
    const Loopback server([this](Peer& peer) {
        peer.Upgrade();
        for (
            const char* frame :
            {"not json", R"({"topic":"gameplay:11","payload":{"type":"command","command":{"type":"stray"}}})",
             R"({"topic":"gameplay:1","payload":{"status":"ok","response":{}}})",
             R"({"topic":"gameplay:1","payload":{"response":{"reason":"unmatched topic"}}})",
             R"({"topic":"gameplay:1","payload":{"response":{"type":"join_result","join_result":{"code":5}}}})",
             R"({"topic":"gameplay:1","payload":{"type":"command","response":{"type":"error","command":{"type":"deal"}}}})",
             R"({"topic":"gameplay:1","payload":{"response":{"type":"error","error":{"code":6}}}})"}) {
            peer.WriteFrame(Peer::kText, frame);
        }
        Listen(peer);
    });
    Texts heard;
    Channel game(ws, "gameplay", "1");
    game.CommandReceived.Subscribe(*this, [&](const Json& command) { heard.push_back(command["type"].Text()); });
    game.JoinResultReceived.Subscribe(
        *this, [&](const JoinResultDTO& join) { heard.push_back(fmt::format("join {}", join.Code)); });
    game.ErrorReceived.Subscribe(*this,
                                 [&](const ErrorDTO& error) { heard.push_back(fmt::format("error {}", error.Code)); });
    Connect(server);

    // At least three, not exactly three: a surplus entry then shows up in the comparison below
    // instead of as a timeout.
    ASSERT_TRUE(Await([&] { return heard.size() >= 3; }));
    EXPECT_EQ(heard, (Texts{"join 5", "deal", "error 6"}));
    EXPECT_TRUE(ws.IsConnectionOpen());
}

TEST_F(Socket, PongsKeepItOpenAndSilenceClosesIt) {
    std::atomic<int> pings = 0;
    const Loopback server([&](Peer& peer) {
        peer.Upgrade();
        while (peer.ReadFrame().first == Peer::kPing) {
            // From the third ping on there is no answer. Awaiting passes no game time, so the
            // pings and the closing have to run on real time.
            if (++pings <= 2) peer.WriteFrame(Peer::kPong, "");
        }
    });
    Connect(server);
    EXPECT_EQ(NextEvent(), "opened");
    EXPECT_EQ(NextEvent(), "closed");
    EXPECT_GE(pings, 4);  // two answered, then three seconds of them in vain
    EXPECT_TRUE(log.Contains("OnClosed code 1006, msg: null"));
}

TEST_F(Socket, AServersCloseIsAnsweredWithACodeThatMayBeSent) {
    // A close payload starts with the code, high byte first: 1000 becomes the bytes 3 and 232.
    const auto frame = [](int code) { return std::string{char(code >> 8), char(code & 0xFF)} + "bye"; };
    // Valid codes come back unchanged, and an empty payload is answered with 1000. Codes above
    // 4999, and the reserved 1005, 1006 and 1015, which may not appear in a frame, are answered
    // with 1002, a protocol error.
    const std::pair<std::string, int> cases[] = {{frame(1000), 1000}, {frame(4999), 4999},  {"", 1000},
                                                 {frame(5000), 1002}, {frame(65535), 1002}, {frame(1005), 1002},
                                                 {frame(1006), 1002}, {frame(1015), 1002}};
    std::atomic<std::size_t> connections = 0;
    Shared<int> answers;
    const Loopback server([&](Peer& peer) {
        peer.Upgrade();
        // Each reconnect moves on to the next case; the remainder keeps the index in range should
        // the client connect again after the last.
        peer.WriteFrame(Peer::kClose, cases[connections++ % std::size(cases)].first);
        for (auto [opcode, payload] = peer.ReadFrame(); opcode != 0; std::tie(opcode, payload) = peer.ReadFrame()) {
            if (opcode != Peer::kClose) continue;
            // The unsigned casts keep the byte 232 from turning negative where char is signed, so
            // 3 and 232 give 1000 again. Zero marks an answer without a code.
            answers.Add(payload.size() < 2 ? 0 : std::uint8_t(payload[0]) << 8 | std::uint8_t(payload[1]));
            return;
        }
    });
    Connect(server);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(NextEvent(), "opened");
        EXPECT_EQ(NextEvent(), "closed");
        // Gives the client the game time it needs to reconnect, as NextEvent passes none.
        app.StepFor(0.5);
    }
    ASSERT_TRUE(Await([&] { return answers.All().size() == std::size(cases); }));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(answers.All()[i], cases[i].second) << i;
}

TEST_F(Socket, ItReconnectsAfterEveryEndButNotAfterDisconnect) {
    std::atomic<int> attempts = 0;
    const Loopback server([&](Peer& peer) {
        const int attempt = ++attempts;
        if (attempt == 1) return peer.ReadRequest(), peer.Reply(403, "");
        peer.Upgrade();
        // The header of a text frame with a 64-bit length of 2 to the 40th. No payload follows, so
        // the client has to end the connection on the header alone. The explicit 10 is needed
        // because the literal contains zero bytes.
        if (attempt == 2) peer.Write(std::string("\x81\x7F\0\0\1\0\0\0\0\0", 10)), peer.ReadFrame();  // a terabyte
    });
    Connect(server);
    EXPECT_EQ(NextEvent(), "broken");
    EXPECT_TRUE(log.Contains("Status Code from Server: 403 and Message: Status"));
    // The first round meets the oversized frame, the second a script that returns right after the
    // upgrade and so ends the connection.
    for (int again = 0; again < 2; ++again) {
        app.StepFor(0.5);
        EXPECT_EQ(NextEvent(), "opened");
        EXPECT_EQ(NextEvent(), "closed");
    }

    ws.Disconnect();
    const std::string before = log.Text();
    // Twice the time that was enough to reconnect above, yet nothing may be logged.
    app.StepFor(1);
    EXPECT_EQ(log.Text(), before);
}

TEST_F(Socket, OnlyATrustedCertificateForTheRightNameIsAccepted) {
    const auto accept = [this](Peer& peer) { peer.Upgrade(), Listen(peer); };
    const Loopback right(accept, "localhost"), misnamed(accept, "elsewhere.example");
    // Three cases: the right name without trust, then trust with the wrong name, since the address
    // says localhost, and last both together.
    Connect(right);
    EXPECT_EQ(NextEvent(), "broken");
    Connect(misnamed, misnamed.CertificateFile());
    EXPECT_EQ(NextEvent(), "broken");
    Connect(right, right.CertificateFile());
    EXPECT_EQ(NextEvent(), "opened");
}

TEST(Invitation, TravelsInALinkAndKeepsItsPinOutOfTheLog) {
    const log::Capture log;
    const InviteData sent("Friday", "4711", 500, "12", "7");
    EXPECT_EQ(StringExtended::Base64Decode(sent.Base64Data),
              R"({"room_name":"Friday","pin":"4711","bet":"500","room_id":"12","user_id":"7"})");
    // The bet went in as a number and travelled as the string "500"; reading must turn it back
    // into a number.
    const InviteData read(sent.Base64Data);
    EXPECT_EQ(std::tuple(read.Error, read.Pin, read.Bet), std::tuple(false, "4711", 500));
    EXPECT_EQ(read.DeepLink("https://example.org"), "https://example.org/invite?data=" + sent.Base64Data);
    EXPECT_FALSE(log.Contains("4711"));

    EXPECT_TRUE(InviteData("not base64!").Error);
    EXPECT_FALSE(InviteData(StringExtended::Base64Encode(R"({"room_name":"a","bet":1,"user_id":2})")).DeepLink(""));
}

}  // namespace
}  // namespace tavik
