/*
 * Runs websockets on one network thread and hands what happens on them to the main loop. A
 * `BeastSocket` posts its calls to a `StreamLink` through the `io_context`; the link answers with
 * notices in its mailbox, which `Poll` empties and raises as events. Once started, a link is
 * worked only by handlers on the network thread, so its state needs no lock, and just the mailbox
 * is used from both sides. The thread starts with the first `Open` and ends when the transport and
 * its sockets have all let go of it.
 */
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <optional>
#include <thread>

#include "base/Ref.h"
#include "base/Url.h"
#include "platform/MainLoop.h"
#include "platform/net/Mailbox.h"
#include "platform/net/WebSocket.h"

namespace tavik {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using Error = beast::error_code;
using Duration = std::chrono::steady_clock::duration;

constexpr auto kConnectTimeout = std::chrono::seconds(5);
// 4 MiB, or 4,194,304 bytes. A longer message fails the read, which ends the link.
constexpr std::size_t kLargestMessage = 4 << 20;

/// Whether a close code may stand in a close frame: 1005, 1006 and 1015 only report, and the ranges below 1000, from
/// 1016 to 2999 and from 5000 are nobody's.
bool MayBeSent(std::uint16_t code) {
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

Duration ToDuration(float seconds) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<float>(seconds));
}

/// What the network thread tells the main loop.
struct Notice {
    // `code` and `text` depend on the kind: the message for `Received`, the close code and reason
    // for `Closed`, the HTTP status and its phrase for `Failed`, where 0 means no status to tell.
    enum class Kind { Opened, Received, Closed, Failed } kind;
    int code = 0;
    std::string text;
};

/// The network thread's side of a websocket.
class Link {
public:
    virtual ~Link() = default;
    virtual void Start() = 0;
    virtual void Send(std::string text) = 0;
    /// Sends what is still queued, then says goodbye.
    virtual void Close() = 0;

    Mailbox<Notice> Notices;

protected:
    void Tell(Notice notice) {
        // Posted before the wake, so that the main loop finds the notice when it looks.
        Notices.Post(std::move(notice));
        WakeMainLoop();
    }
};

// Each pending operation holds a shared pointer to the link, which thus outlives its `BeastSocket`
// until the last handler has run. It must therefore be made with `make_shared`.
template <class Stream>
class StreamLink final : public Link, public std::enable_shared_from_this<StreamLink<Stream>> {
public:
    template <class... Tls>
    StreamLink(Url url, const WebSocketOptions& options, asio::io_context& context, Tls&... tls)
        : _url(std::move(url)),
          _pingInterval(ToDuration(options.PingSeconds)),
          _silence(ToDuration(options.SilenceSeconds)),
          _resolver(context),
          _socket(context, tls...),
          _watchdog(context),
          _pinger(context) {}

    void Start() override {
        // One limit for the lookup, the connection, the TLS handshake and the upgrade together:
        // nothing sets the watchdog again before the first `Read`.
        Watch(kConnectTimeout);
        _resolver.async_resolve(_url.Host(), _url.Port(), Then(&StreamLink::OnResolved));
    }

    void Send(std::string text) override {
        _outbox.push_back(std::move(text));
        // The message being written stays at the front, so a size of 1 means that no write is
        // running. With A under way, B makes the size 2 and waits until `OnWritten` pops A. The
        // stream allows one write at a time.
        if (_outbox.size() == 1) WriteNext();
    }

    void Close() override {
        _closing = true;
        // Before the upgrade there is nobody to say goodbye to. With messages queued a write is
        // running, and `WriteNext` sends the close after the last of them.
        if (!_open) return End();
        if (_outbox.empty()) WriteNext();
    }

private:
    static constexpr bool kSecure = !std::is_same_v<Stream, beast::tcp_stream>;

    /// A completion handler that goes on to `step`, or ends the link if the operation failed.
    template <class... Results>
    auto Then(void (StreamLink::*step)(Results...)) {
        return [self = this->shared_from_this(), step](Error error, [[maybe_unused]] auto... results) {
            // `_ended` catches an operation that succeeded before `End` but whose handler runs
            // after it. Results that the step does not take, such as a byte count, are dropped.
            if (error || self->_ended) return self->End();
            if constexpr (sizeof...(Results) == 0) {
                (*self.*step)();
            } else {
                (*self.*step)(results...);
            }
        };
    }

    void OnResolved(const tcp::resolver::results_type& endpoints) {
        beast::get_lowest_layer(_socket).async_connect(endpoints, Then(&StreamLink::OnConnected));
    }

    void OnConnected() {
        Error ignored;
        beast::get_lowest_layer(_socket).socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (kSecure) {
            Stream& tls = _socket.next_layer();
            // The name lets a server of many hosts choose its certificate. Like the two checks
            // below, of the chain and of the host's name in it, it must be set before the
            // handshake.
            SSL_set_tlsext_host_name(tls.native_handle(), _url.Host().c_str());
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(_url.Host()));
            tls.async_handshake(asio::ssl::stream_base::client, Then(&StreamLink::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        _socket.read_message_max(kLargestMessage);
        // Holds plain `this`, since a shared pointer kept inside `_socket` would keep the link
        // alive for ever. Pings, pongs and closes all count as signs of life.
        _socket.control_callback([this](websocket::frame_type kind, beast::string_view) {
            Watch(_silence);
            if (kind == websocket::frame_type::close) AnswerClose();
        });
        _answer.result(0U);
        _socket.async_handshake(_answer, _url.Authority, _url.Target(), Then(&StreamLink::OnUpgraded));
    }

    void OnUpgraded() {
        _open = true;
        Tell({Notice::Kind::Opened});
        SchedulePing();
        Read();
    }

    void Read() {
        Watch(_silence);
        _socket.async_read(_inbox, Then(&StreamLink::OnRead));
    }

    void OnRead() {
        // Binary messages are dropped. The buffer must be cleared either way, as the next read
        // appends to it.
        if (_socket.got_text()) Tell({Notice::Kind::Received, 0, beast::buffers_to_string(_inbox.data())});
        _inbox.clear();
        Read();
    }

    void WriteNext() {
        if (_ended) return;
        if (!_outbox.empty()) return _socket.async_write(asio::buffer(_outbox.front()), Then(&StreamLink::OnWritten));
        if (_closing && !std::exchange(_closeSent, true)) {
            _socket.async_close(websocket::close_code::normal, Then(&StreamLink::End));
        }
    }

    /// The stream answers a close with the server's own code. One that may not be sent is a protocol error instead:
    /// a close that starts now, before the stream's answer, is the only one that goes out.
    void AnswerClose() {
        // A close without a code reads as `none` and is left to the stream, as is 1001; 2500 is
        // answered with 1002.
        const std::uint16_t code = _socket.reason().code;
        if (code == websocket::close_code::none || MayBeSent(code) || std::exchange(_closeSent, true)) return;
        _socket.async_close(websocket::close_code::protocol_error, Then(&StreamLink::End));
    }

    void OnWritten() {
        _outbox.pop_front();
        WriteNext();
    }

    void SchedulePing() {
        _pinger.expires_after(_pingInterval);
        _pinger.async_wait(Then(&StreamLink::Ping));
    }

    void Ping() {
        // The next ping is timed only once this one is written, so two never overlap. On a quiet
        // connection the pongs alone push the watchdog back, so the interval must be shorter than
        // `_silence`.
        if (!_closing) _socket.async_ping({}, Then(&StreamLink::SchedulePing));
    }

    /// Ends the link unless it is called again in time.
    void Watch(Duration limit) {
        if (_ended) return;
        // Setting a new expiry cancels the earlier wait, whose handler then gets an error and does
        // nothing.
        _watchdog.expires_after(limit);
        _watchdog.async_wait([self = this->shared_from_this()](Error cancelled) {
            if (!cancelled) self->End();
        });
    }

    void End() {
        // The cancelled operations below come back here with errors, so only the first call may
        // tell the main loop. Their handlers then release the link.
        if (std::exchange(_ended, true)) return;
        if (_open) {
            const websocket::close_reason& why = _socket.reason();
            Tell({Notice::Kind::Closed, why ? why.code : WebSocket::kAbnormalClosure, why.reason.c_str()});
        } else {
            // A refusal with 404 is told as 404; no answer, or a status up to 200, is told as 0.
            const int status = _answer.result_int() > 200 ? static_cast<int>(_answer.result_int()) : 0;
            Tell({Notice::Kind::Failed, status, status ? std::string(_answer.reason()) : ""});
        }
        _resolver.cancel();
        _watchdog.cancel();
        _pinger.cancel();
        beast::get_lowest_layer(_socket).close();
    }

    Url _url;
    Duration _pingInterval, _silence;
    tcp::resolver _resolver;
    websocket::stream<Stream, false> _socket;
    asio::steady_timer _watchdog, _pinger;
    websocket::response_type _answer;
    beast::flat_buffer _inbox;
    std::deque<std::string> _outbox;
    bool _open = false, _closing = false, _closeSent = false, _ended = false;
};

/// The thread on which every link runs.
struct NetworkThread {
    explicit NetworkThread(std::string trusted) : trustedCertificates(std::move(trusted)) {}

    ~NetworkThread() {
        // The thread must be joined before `context` is destroyed, as it runs in it.
        context.stop();
        thread.join();
    }

    /// Loading the authorities takes a while, so it is done here and only when needed.
    void LoadAuthorities() {
        if (std::exchange(authoritiesLoaded, true)) return;
        Error error;  // without authorities every certificate is refused
        trustedCertificates.empty() ? tls->set_default_verify_paths(error)
                                    : tls->load_verify_file(trustedCertificates, error);
    }

    /// Made when the first secure link opens: making it takes a while, which plain links need not wait.
    asio::ssl::context& Tls() {
        if (!tls) tls.emplace(asio::ssl::context::tls_client);
        return *tls;
    }

    std::string trustedCertificates;
    bool authoritiesLoaded = false;
    std::optional<asio::ssl::context> tls;
    asio::io_context context{1};
    std::thread thread{[this] {
        // Without the guard `run` would return, and the thread end, whenever no link had work.
        const auto work = asio::make_work_guard(context);
        context.run();
    }};
};

/// The main loop's side of a websocket.
class BeastSocket final : public WebSocket {
public:
    BeastSocket(std::shared_ptr<NetworkThread> network, const WebSocketOptions& options)
        : _network(std::move(network)) {
        const std::optional<Url> url = Url::Parse(options.Url);
        if (!url || !(url->IsSecure() || url->Scheme == "ws" || url->Scheme == "http")) return;
        if (url->IsSecure()) {
            using Tls = asio::ssl::stream<beast::tcp_stream>;
            _link = std::make_shared<StreamLink<Tls>>(*url, options, _network->context, _network->Tls());
            // Posted ahead of `Start`, so the authorities are loaded before the handshake. The
            // plain pointer is good because the destructor joins the thread; a shared one could
            // leave that thread the last owner, joining itself.
            asio::post(_network->context, [network = _network.get()] { network->LoadAuthorities(); });
        } else {
            _link = std::make_shared<StreamLink<beast::tcp_stream>>(*url, options, _network->context);
        }
        asio::post(_network->context, [link = _link] { link->Start(); });
    }

    ~BeastSocket() override {  // NOLINT(bugprone-exception-escape): posting fails only for want of memory
        if (_link) asio::post(_network->context, [link = std::move(_link)] { link->Close(); });
    }

    bool IsOpen() const override { return _open; }

    void Send(std::string text) override {
        if (!_open) return;
        asio::post(_network->context,
                   [link = _link, text = std::move(text)]() mutable { link->Send(std::move(text)); });
    }

    /// A handler may destroy the socket.
    static void Deliver(const Ref<BeastSocket>& socket) {
        // The notices are out of the mailbox and belong to this loop, so they outlive a destroyed
        // socket; the rest are then skipped.
        for (const Notice& notice : socket->TakeNotices()) {
            if (socket) socket->Announce(notice);
        }
    }

private:
    std::vector<Notice> TakeNotices() {
        if (_link) return _link->Notices.TakeAll();
        // An unusable address yields one `Failed` at the first poll and nothing later, so the
        // caller has time to attach handlers.
        return std::vector<Notice>(std::exchange(_refusalTold, true) ? 0 : 1, {Notice::Kind::Failed});
    }

    void Announce(const Notice& notice) {
        // Set before raising, so that a handler of `Opened` can send, and because the handler may
        // destroy this socket.
        _open = notice.kind == Notice::Kind::Opened || notice.kind == Notice::Kind::Received;
        switch (notice.kind) {
            case Notice::Kind::Opened: return Opened.Raise();
            case Notice::Kind::Received: return Received.Raise(notice.text);
            case Notice::Kind::Closed: return Closed.Raise(notice.code, notice.text);
            case Notice::Kind::Failed: return Failed.Raise(notice.code, notice.text);
        }
    }

    std::shared_ptr<NetworkThread> _network;
    std::shared_ptr<Link> _link;  // none for an address that is no websocket's
    bool _open = false;
    bool _refusalTold = false;
};

class BeastTransport final : public WebSocketTransport {
public:
    explicit BeastTransport(std::string trustedCertificates) : _trustedCertificates(std::move(trustedCertificates)) {}

    std::unique_ptr<WebSocket> Open(const WebSocketOptions& options) override {
        if (!_network) _network = std::make_shared<NetworkThread>(_trustedCertificates);
        auto socket = std::make_unique<BeastSocket>(_network, options);
        _sockets.emplace_back(*socket);
        return socket;
    }

    void Poll() override {
        std::erase(_sockets, nullptr);
        // Goes over a copy, since a handler may call `Open` and so grow `_sockets`; the new socket
        // waits for the next poll.
        for (const auto& socket : std::vector(_sockets)) {
            if (socket) BeastSocket::Deliver(socket);
        }
    }

private:
    std::string _trustedCertificates;
    std::shared_ptr<NetworkThread> _network;
    std::vector<Ref<BeastSocket>> _sockets;
};

}  // namespace

// Takes the path of a certificate file, or an empty string for the system's own authorities.
std::unique_ptr<WebSocketTransport> MakeWebSocketTransport(std::string trustedCertificates) {
    return std::make_unique<BeastTransport>(std::move(trustedCertificates));
}

}  // namespace tavik
