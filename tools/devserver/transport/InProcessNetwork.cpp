/*
 * Carries a client's HTTP and websocket traffic straight into a `DevServer` in the same process.
 * The server is asked during the client's own call, but the outcome goes into an `Inbox` and
 * reaches the client only when it polls the transport. HTTP outcomes first wait on the server's
 * clock, while socket news is queued at once. Faults, the offline flag and `Tamper` live in the
 * network, and the transports consult them as each request or frame passes.
 */
#include "devserver/transport/InProcessNetwork.h"

#include "base/Url.h"

namespace tavik::devserver {
namespace {

/// What has happened for a client, kept until it polls.
class Inbox {
public:
    void Post(Callback<> news) { _news.push_back(std::move(news)); }
    // The list is emptied before the callbacks run, so one that posts again adds to a fresh list
    // and is heard at the next poll, without disturbing this loop.
    void Deliver() {
        for (const Callback<>& news : std::exchange(_news, {})) news();
    }

private:
    std::vector<Callback<>> _news;
};

// The method stays at its default of GET, which is also what a socket's connection request uses.
Request RequestFor(const Url& url) {
    return {.Target = url.Target(), .Headers = {{"host", url.Authority}}};
}

}  // namespace

class InProcessNetwork::Http final : public HttpTransport {
public:
    explicit Http(InProcessNetwork& network) : _network(network) {}

    void Send(HttpRequest request, Callback<const HttpResponse&> onEnd) override {
        const auto url = Url::Parse(request.Url);
        // Counted before the offline and fault checks, so failed requests count too; only a URL
        // that does not parse is left out.
        if (url) ++_network._requestCounts[url->Path];
        if (!url || _network._offline) return EndAfter(0, {}, onEnd);

        const Fault fault = _network.TakeFault(url->Path);
        // A fault with a status keeps the request from the server, so nothing changes there. A
        // fault with only a body or a delay still lets the server act on it.
        Response reply = fault.Status ? Response::Refusal("forced", static_cast<ErrorCode>(fault.Code), fault.Status)
                                      : Ask(*url, request);
        if (_network.Tamper) reply.Body = _network.Tamper(std::move(reply.Body));
        const double timeout = request.Timeout.value_or(RequestTimeout);
        // With a delay of 12 and a time-out of 10, the client hears `TimedOut` after 10 seconds,
        // although the server may already have carried out the request. An equal delay times out
        // as well.
        if (fault.Delay >= timeout) return EndAfter(timeout, {HttpRequestState::TimedOut}, onEnd);
        if (reply.Body.size() > request.MostBytes) return EndAfter(fault.Delay, {}, onEnd);
        if (fault.Delay > 0) After(fault.Delay / 2, [progress = request.OnProgress] { progress(0.5f); });
        EndAfter(fault.Delay, {HttpRequestState::Finished, reply.Status, fault.Body.value_or(reply.Body)}, onEnd);
    }

    void Poll() override { _inbox.Deliver(); }

private:
    Response Ask(const Url& url, const HttpRequest& sent) {
        Request request = RequestFor(url);
        request.Method = sent.Method == HttpRequest::Verb::Post ? "POST" : "GET";
        request.Body = sent.Body;
        // Names are lowered because `Request` looks headers up in lower case. A host header from
        // the caller replaces the one taken from the URL.
        for (const auto& [name, value] : sent.Headers) request.Headers[ToLower(name)] = value;
        return _network._server.Answer(request);
    }

    void EndAfter(double seconds, HttpResponse response, Callback<const HttpResponse&> onEnd) {
        After(seconds, [response = std::move(response), onEnd = std::move(onEnd)] { onEnd(response); });
    }

    // Two waits in a row: the server's clock decides when the news is due, and the client's next
    // poll decides when it is told.
    void After(double seconds, std::function<void()> tell) {
        const Callback<> news(*this, std::move(tell));
        _network._server.State().Time.After(seconds, {*this, [this, news] { _inbox.Post(news); }});
    }

    InProcessNetwork& _network;
    Inbox _inbox;
};

class InProcessNetwork::Socket final : public WebSocket {
public:
    // The result of connecting is posted, not raised here, because nobody can have subscribed to
    // the events of a socket still being constructed.
    Socket(InProcessNetwork& network, std::shared_ptr<Inbox> inbox, const WebSocketOptions& options)
        : _network(network),
          _inbox(std::move(inbox)),
          _silence(network._server.State().Time),
          _patience(options.SilenceSeconds) {
        const auto url = Url::Parse(options.Url);
        if (!url || network._offline) {
            Post([this] { Failed.Raise(0, ""); });
            return;
        }
        _connection = network._server.Connect(RequestFor(*url), std::bind_front(&Socket::Hand, this));
        if (_connection) {
            Post([this] { Open(); });
        } else {
            Post([this] { Failed.Raise(status::kUnauthorized, "Unauthorized"); });
        }
    }

    bool IsOpen() const override { return _open; }
    void Send(std::string text) override {
        // Text is dropped without an error unless all three hold. After a cut, `_open` stays true
        // until the client polls, so the connection has to be checked as well.
        if (_open && _connection && !_silent) _connection->Receive(text);
    }

    // False once the connection is gone, so a socket that was cut is not found again and reports
    // `Closed` only once.
    bool BelongsTo(int userId) const {
        return _connection && (userId == kEveryone || _connection->Player().Id == userId);
    }
    // Takes the server's frames and injected ones alike. Those that come during a silence are
    // lost, not kept for later.
    void Hand(std::string frame) {
        if (_network.Tamper) frame = _network.Tamper(std::move(frame));
        if (!_silent) Post([this, frame = std::move(frame)] { Received.Raise(frame); });
    }
    // The server loses its connection immediately; the client sees the closure at its next poll.
    // Cancelling the alarm keeps a silenced socket from being cut a second time.
    void Cut() {
        _silence.Cancel();
        _connection.reset();
        Post([this] {
            _open = false;
            Closed.Raise(kAbnormalClosure, "");
        });
    }
    void Silence() {
        // Repeated calls do not extend the wait: silenced at 0 and again at 20 with a patience of
        // 30, the socket is still cut at 30.
        if (!std::exchange(_silent, true)) _silence.Set(_patience, [this] { Cut(); });
    }

private:
    void Post(std::function<void()> news) { _inbox->Post({*this, std::move(news)}); }
    void Open() {
        _open = true;
        Opened.Raise();
    }

    InProcessNetwork& _network;
    // Shared with the transport and its other sockets, so news arrives in the order it was posted,
    // and a socket may outlive the transport.
    std::shared_ptr<Inbox> _inbox;
    Alarm _silence;
    double _patience;
    bool _open = false;
    bool _silent = false;
    std::unique_ptr<Connection> _connection;
};

class InProcessNetwork::Sockets final : public WebSocketTransport {
public:
    explicit Sockets(InProcessNetwork& network) : _network(network) {}

    std::unique_ptr<WebSocket> Open(const WebSocketOptions& options) override {
        auto socket = std::make_unique<Socket>(_network, _inbox, options);
        // References to destroyed sockets have become null; dropping them here keeps the list from
        // growing with every reconnect.
        std::erase(_network._sockets, nullptr);
        _network._sockets.emplace_back(*socket);
        return socket;
    }

    void Poll() override { _inbox->Deliver(); }

private:
    InProcessNetwork& _network;
    std::shared_ptr<Inbox> _inbox = std::make_shared<Inbox>();
};

std::shared_ptr<HttpTransport> InProcessNetwork::MakeHttp() {
    return std::make_shared<Http>(*this);
}

std::shared_ptr<WebSocketTransport> InProcessNetwork::MakeWebSockets() {
    return std::make_shared<Sockets>(*this);
}

// Replies already under way still arrive. Coming back online reopens nothing, so clients must open
// new sockets.
void InProcessNetwork::SetOffline(bool offline) {
    _offline = offline;
    if (offline) CutSockets();
}

void InProcessNetwork::CutSockets(int userId) {
    for (Socket* socket : SocketsOf(userId)) socket->Cut();
}

void InProcessNetwork::SilenceSockets(int userId) {
    for (Socket* socket : SocketsOf(userId)) socket->Silence();
}

void InProcessNetwork::Inject(const std::string& frame, int userId) {
    for (Socket* socket : SocketsOf(userId)) socket->Hand(frame);
}

int InProcessNetwork::CountOf(const std::string& path) const {
    const auto found = _requestCounts.find(path);
    return found == _requestCounts.end() ? 0 : found->second;
}

// Uses up one strike of the path's fault. With `Times` 2, the first request leaves 1, the second
// erases the entry, and the third falls through to `RandomFault`. The fault is copied first
// because erasing invalidates `found`.
Fault InProcessNetwork::TakeFault(const std::string& path) {
    const auto found = _faults.find(path);
    if (found == _faults.end()) return RandomFault ? RandomFault() : Fault();
    const Fault fault = found->second;
    if (fault.Times != Fault::kAlways && --found->second.Times <= 0) _faults.erase(found);
    return fault;
}

std::vector<InProcessNetwork::Socket*> InProcessNetwork::SocketsOf(int userId) {
    std::vector<Socket*> found;
    for (const Ref<Socket>& socket : _sockets) {
        if (socket && socket->BelongsTo(userId)) found.push_back(socket.Get());
    }
    return found;
}

}  // namespace tavik::devserver
