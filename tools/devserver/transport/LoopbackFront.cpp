/*
 * Puts a `DevServer` behind a real loopback port, with all handlers running on the thread that
 * calls `Run` or `Poll`. `Loop` accepts connections and starts a `Session` for each. A session
 * alternates between reading a request and writing its response until an upgrade turns it into a
 * loop of frames. Pending handlers own the sessions, while `Loop` keeps only weak pointers to end
 * them by. `Run` also ticks the server's clock; `Poll` does not.
 */
#include "devserver/transport/LoopbackFront.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "devserver/DevServer.h"

namespace tavik::devserver {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using Socket = asio::ip::tcp::socket;
using Error = boost::system::error_code;
using HttpRequest = http::request<http::string_body>;
using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kTick(20);
constexpr std::chrono::seconds kLongestSilence(10);
// 8 MiB for a request's body and, below, 64 KiB for a websocket message; anything larger fails the
// read and so ends the session.
constexpr std::size_t kLargestBody = 8 << 20;
constexpr std::size_t kLargestFrame = 64 << 10;

Request RequestOf(const HttpRequest& message) {
    Request request{.Method = message.method_string(), .Target = message.target(), .Body = message.body()};
    for (const auto& field : message) request.Headers[ToLower(field.name_string())] = field.value();
    return request;
}

/// One client's socket: HTTP requests one after another, until one of them upgrades it to a websocket.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(DevServer& server, Socket socket) : _server(server), _stream(std::move(socket)) {}

    void ReadRequest() {
        // A parser reads a single message, so each request gets a new one. The buffer is kept,
        // since it may already hold the start of the next request.
        _parser.emplace().body_limit(kLargestBody);
        http::async_read(_stream.next_layer(), _buffer, *_parser, Then(&Session::OnRequest));
    }

    // May run more than once: closing the socket fails the pending operations, and their
    // completions come back here. The overload with an error code keeps a failed close from
    // throwing.
    void End() {
        _connection.reset();
        Error ignored;
        _stream.next_layer().close(ignored);
    }

private:
    /// A completion that keeps the session alive and goes on with `step`, or ends the session after an error.
    std::function<void(Error, std::size_t)> Then(void (Session::*step)()) {
        // The captured pointer is what keeps the session alive between steps; once no operation is
        // pending, the session is destroyed.
        return [self = shared_from_this(), step](Error error, std::size_t) { error ? self->End() : (*self.*step)(); };
    }

    void OnRequest() {
        const Request request = RequestOf(_parser->get());
        if (!websocket::is_upgrade(_parser->get())) return Respond(_server.Answer(request));
        // Captures a bare `this`, because a shared pointer held by the connection would form a
        // cycle with the session that owns it.
        _connection = _server.Connect(request, [this](std::string frame) { Send(std::move(frame)); });
        if (!_connection) return Respond(Response::Unauthorized("invalid token"));

        _stream.read_message_max(kLargestFrame);
        // The limits are for the handshake and for idling. The last value turns on pings, so a
        // quiet client that answers them stays connected, while a dead one fails the pending read.
        _stream.set_option(websocket::stream_base::timeout{kLongestSilence, kLongestSilence, true});
        _stream.async_accept(_parser->get(), [next = Then(&Session::ReadFrame)](Error error) { next(error, 0); });
    }

    // The response is a member because it must live until the asynchronous write completes. The
    // client's keep-alive wish decides whether another request is read or the socket is closed.
    void Respond(Response response) {
        _response = {static_cast<http::status>(response.Status), _parser->get().version(), std::move(response.Body)};
        _response.set(http::field::content_type, response.ContentType);
        _response.keep_alive(_parser->get().keep_alive());
        _response.prepare_payload();
        http::async_write(_stream.next_layer(), _response,
                          Then(_response.keep_alive() ? &Session::ReadRequest : &Session::End));
    }

    void ReadFrame() {
        // `async_read` appends, so without this the previous frame would be received again with
        // the next.
        _buffer.clear();
        _stream.async_read(_buffer, Then(&Session::OnFrame));
    }

    void OnFrame() {
        // A read that had completed before `End` ran can still arrive here; not reading again lets
        // the session go.
        if (!_connection) return;
        _connection->Receive({static_cast<const char*>(_buffer.data().data()), _buffer.size()});
        ReadFrame();
    }

    // A websocket stream allows one write at a time. For three frames in a row, the first makes
    // the size 1 and starts writing; the others wait until `OnFrameWritten` pops it and sends the
    // next.
    void Send(std::string frame) {
        _outbox.push_back(std::move(frame));
        if (_outbox.size() == 1) WriteFrame();
    }

    // The buffer only points at the string, which must stay in the outbox until written. Appending
    // to a deque does not move its elements.
    void WriteFrame() { _stream.async_write(asio::buffer(_outbox.front()), Then(&Session::OnFrameWritten)); }

    void OnFrameWritten() {
        _outbox.pop_front();
        if (!_outbox.empty()) WriteFrame();
    }

    DevServer& _server;
    // HTTP goes through `next_layer()`, the plain socket beneath; `false` leaves out compression.
    websocket::stream<Socket, false> _stream;
    boost::beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
    std::deque<std::string> _outbox;
    std::unique_ptr<Connection> _connection;
};

}  // namespace

struct LoopbackFront::Loop {
    Loop(DevServer& server, std::uint16_t port)
        : Server(server), Acceptor(Context, {asio::ip::address_v4::loopback(), port}) {
        Accept();
    }

    /// A session that ends tells the others, so all must end while they can still be written to.
    ~Loop() {
        for (const auto& weak : Sessions) {
            if (const auto session = weak.lock()) session->End();
        }
    }

    void Accept() {
        Acceptor.async_accept([this](Error error, Socket socket) {
            if (!error) {
                // Small frames leave at once instead of being gathered. A failure to set this is
                // ignored.
                socket.set_option(asio::ip::tcp::no_delay(true), error);
                const auto session = std::make_shared<Session>(Server, std::move(socket));
                std::erase_if(Sessions, [](const auto& weak) { return weak.expired(); });
                Sessions.push_back(session);
                session->ReadRequest();
            }
            Accept();
        });
    }

    // Steps by the time measured, not by `kTick`: if the timer fires after 35 ms, the server
    // advances 0.035 seconds, so delays do not add up.
    void Tick(SteadyClock::time_point last) {
        const auto now = SteadyClock::now();
        Server.Advance(std::chrono::duration<double>(now - last).count());
        Timer.expires_after(kTick);
        Timer.async_wait([this, now](Error) { Tick(now); });
    }

    DevServer& Server;
    // Declared before the acceptor and the timer, which use it and must be destroyed first.
    asio::io_context Context;
    asio::ip::tcp::acceptor Acceptor;
    asio::steady_timer Timer{Context};
    std::vector<std::weak_ptr<Session>> Sessions;
};

// The function-level `try` also covers the initializer, where binding the port can throw.
LoopbackFront::LoopbackFront(DevServer& server, std::uint16_t port) try : _loop(std::make_unique<Loop>(server, port)) {
} catch (const boost::system::system_error& error) {
    throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, error.code().message()));
}

// Defined here because `unique_ptr` needs the complete `Loop` to delete it.
LoopbackFront::~LoopbackFront() = default;

std::uint16_t LoopbackFront::Port() const {
    // Asks the acceptor, so that port 0 yields the port actually taken.
    return _loop->Acceptor.local_endpoint().port();
}

void LoopbackFront::Run() {
    asio::signal_set signals(_loop->Context, SIGINT, SIGTERM);
    signals.async_wait([this](Error, int) { _loop->Context.stop(); });
    _loop->Tick(SteadyClock::now());
    _loop->Context.run();
}

void LoopbackFront::Poll() {
    // Runs only the handlers that are ready. The accept that is always pending keeps the context
    // from running out of work and stopping.
    _loop->Context.poll();
}

}  // namespace tavik::devserver
