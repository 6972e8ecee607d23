/*
 * Lets tests play the server's part without a network: what the code under test sends is recorded,
 * and what it receives is scripted. An HTTP reply is chosen when the request is sent and then
 * waits in a queue until the next Poll, so a later Answer or Forget does not change it. The
 * sockets share one open flag kept in their transport, and the test drives it with Accept and Cut,
 * which raise their events on the socket opened last.
 */
#pragma once

#include <map>

#include "base/Algorithms.h"
#include "base/Ref.h"
#include "platform/net/HttpTransport.h"
#include "platform/net/WebSocket.h"

namespace tavik {

/// A server that says what it was told to, a frame later. A path that it was told nothing of gets no reply.
class FakeHttp final : public HttpTransport {
public:
    std::vector<HttpRequest> Requests;

    /// `path` is the end of an address, less its query.
    void Answer(const std::string& path, Bytes body, int status = 200) {
        _answers[path] = {HttpRequestState::Finished, status, std::move(body)};
    }
    void Forget(const std::string& path) { _answers.erase(path); }
    std::vector<HttpRequest> RequestsTo(std::string_view path) const {
        return Filtered(Requests, [path](const HttpRequest& request) { return Asks(request, path); });
    }

    void Send(HttpRequest request, Callback<const HttpResponse&> onEnd) override {
        const auto* answer = FindIf(_answers, [&request](const auto& entry) { return Asks(request, entry.first); });
        _due.emplace_back(std::move(onEnd), answer ? answer->second : HttpResponse());
        // The request is moved away last, because the search for its answer still reads the
        // address.
        Requests.push_back(std::move(request));
    }
    void Poll() override {
        // The queue is emptied before the callbacks run, so a request sent from inside a callback
        // waits for the next Poll instead of growing the vector that this loop walks.
        for (const auto& [onEnd, response] : std::exchange(_due, {})) onEnd(response);
    }

private:
    static bool Asks(const HttpRequest& request, std::string_view path) {
        // For an address ending in "/login?v=2" the part compared ends in "/login"; without a '?'
        // the find gives npos and the whole address is kept.
        return request.Url.substr(0, request.Url.find('?')).ends_with(path);
    }

    std::map<std::string, HttpResponse> _answers;
    std::vector<std::pair<Callback<const HttpResponse&>, HttpResponse>> _due;
};

/// Websockets that open only when they are told to.
class FakeWebSockets final : public WebSocketTransport {
public:
    std::vector<std::string> OpenedUrls;
    std::vector<std::string> Sent;
    Ref<WebSocket> Latest;

    void Accept() {
        // The flag changes before the event, so a listener that asks IsOpen sees the new state.
        // Open must have been called before, as the event is raised on Latest.
        _isOpen = true;
        Latest->Opened.Raise();
    }
    void Cut() {
        _isOpen = false;
        Latest->Closed.Raise(WebSocket::kAbnormalClosure, "");
    }

    std::unique_ptr<WebSocket> Open(const WebSocketOptions& options) override {
        OpenedUrls.push_back(options.Url);
        auto socket = std::make_unique<Socket>(*this);
        Latest = socket.get();
        return socket;
    }
    void Poll() override {}

private:
    struct Socket final : WebSocket {
        FakeWebSockets& Transport;

        explicit Socket(FakeWebSockets& transport) : Transport(transport) {}
        bool IsOpen() const override { return Transport._isOpen; }
        void Send(std::string text) override { Transport.Sent.push_back(std::move(text)); }
    };

    bool _isOpen = false;
};

}  // namespace tavik
