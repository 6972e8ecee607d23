/*
 * Keeps one WebSocket open and turns its text frames into JSON events. Connect opens the socket,
 * binds its four events and starts the heartbeat; a close or an error goes to Reconnect, which
 * drops the socket and schedules Connect again. This repeats until Disconnect cancels it.
 */
#include "net/WsWrapper.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "net/Secrets.h"

namespace tavik {
namespace {

constexpr float kHeartbeatSeconds = 10;
constexpr float kReconnectSeconds = 0.5f;
constexpr const char* kHeartbeat = R"({"topic":"phoenix","event":"heartbeat","payload":{},"ref":"999"})";
// Compared as raw text, so it matches only with this key order and spacing.
constexpr const char* kEmptyAcknowledgement = R"("payload":{"status":"ok","response":{}})";

void LogFrame(std::string_view verb, std::string_view direction, const Json& frame) {
    const std::string text = WithoutSecrets(frame).ToIndented();
    DebugLog::Instance().Log(fmt::format("WebSocketController. {} message: \n{}", verb, text));
    DebugLog::Instance().AddGameMessage(text, direction);
}

}  // namespace

void WsWrapper::Connect() {
    log::Info("Connect");
    // Drops the old socket and timers first, so repeated calls don't add up.
    Disconnect();

    const TSession session = _session.value_or(TSession());
    const std::string host = _host.starts_with("http") ? "ws" + _host.substr(4) : _host;
    const std::string url = host + "/socket/websocket?user_id=" + PercentEncode(session.UserId);
    // Logged before the access token is appended, which keeps the token out of this line.
    DebugLog::Instance().Log("WebSocketController. Try connect to websocket: " + url);

    _webSocket = App().Get<WebSocketTransport>().Open(
        {.Url = url + "&access_token=" + PercentEncode(session.AccessToken), .PingSeconds = 1, .SilenceSeconds = 3});
    _webSocket->Opened.Subscribe(*this, &WsWrapper::OnOpened);
    _webSocket->Received.Subscribe(*this, &WsWrapper::OnText);
    _webSocket->Closed.Subscribe(*this, &WsWrapper::OnClosed);
    _webSocket->Failed.Subscribe(*this, &WsWrapper::OnError);
    InvokeRepeating(&WsWrapper::HeartBeat, kHeartbeatSeconds, kHeartbeatSeconds);
}

void WsWrapper::Disconnect() {
    // Cancels the heartbeat and also a pending reconnect.
    CancelInvoke();
    _webSocket.reset();
}

void WsWrapper::Send(const std::string& text) {
    // Text sent while the connection is not open is dropped, not queued.
    if (!IsConnectionOpen()) return;
    if (DebugLog::Instance().IsWritelogEnabled && !Contains(text, "heartbeat")) {
        LogFrame("Sended", "OUT", Json::Parse(text));
    }
    _webSocket->Send(text);
}

void WsWrapper::HeartBeat() {
    Send(kHeartbeat);
}

void WsWrapper::OnOpened() {
    log::Error("OnOpenWS");
    ConnectionOpened.Raise();
}

void WsWrapper::OnText(const std::string& text) {
    const Json frame = Json::Parse(text);
    if (!frame.IsObject()) return log::Error("WebSocketController. Dropped a frame that is no JSON object");
    if (DebugLog::Instance().IsWritelogEnabled && !Contains(text, kEmptyAcknowledgement))
        LogFrame("Received", "IN", frame);
    MessageReceived.Raise(frame);
}

void WsWrapper::OnClosed(int code, const std::string& message) {
    log::Error("WebSocketController. OnClosed code {0}, msg: {1}", code, message.empty() ? "null" : message);
    Reconnect(ConnectionClosed);
}

void WsWrapper::OnError(int status, const std::string& message) {
    log::Error("OnErrorWS errorMsg {}",
               status > 0 ? fmt::format("Status Code from Server: {0} and Message: {1}", status, message) : "");
    Reconnect(ConnectionBroken);
}

// Scheduled before the event, so that a listener who signs out cancels it.
void WsWrapper::Reconnect(const Event<>& why) {
    // Must precede Invoke, because its CancelInvoke would otherwise cancel the new attempt.
    Disconnect();
    Invoke(&WsWrapper::Connect, kReconnectSeconds);
    why.Raise();
}

}  // namespace tavik
