#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "platform/net/HttpTransport.h"
#include "platform/net/WebSocket.h"

namespace tavik::devserver {

/// What goes wrong with the requests for one path.
struct Fault {
    static constexpr int kAlways = -1;

    /// With a status, the server is not asked and this refusal is the reply.
    int Status = 0;
    int Code = 0;
    /// Replaces the body of the reply.
    std::optional<Bytes> Body;
    /// Seconds; beyond the request's time-out no reply comes.
    double Delay = 0;
    /// How many requests it befalls.
    int Times = 1;
};

/// Transports that reach a server in the same process, whatever host is asked for, and the ways to make them fail.
/// They run on the server's clock, so stepping the server moves their delays and time-outs.
class InProcessNetwork : public Object {
public:
    /// For the socket controls: every player's.
    static constexpr int kEveryone = 0;

    explicit InProcessNetwork(DevServer& server) : _server(server) {}

    /// The network must outlive its transports.
    std::shared_ptr<HttpTransport> MakeHttp();
    std::shared_ptr<WebSocketTransport> MakeWebSockets();

    void Break(std::string path, Fault fault) { _faults[std::move(path)] = std::move(fault); }
    void Mend(const std::string& path) { _faults.erase(path); }
    /// While it is, no request or socket gets through; going offline cuts the open sockets.
    void SetOffline(bool offline);
    /// Both ends learn of it at once.
    void CutSockets(int userId = kEveryone);
    /// Nothing passes any more, until the client gives up on the silence.
    void SilenceSockets(int userId = kEveryone);
    /// Hands the client a frame that the server never sent.
    void Inject(const std::string& frame, int userId = kEveryone);

    /// When set, it is asked about every request whose path is not broken.
    std::function<Fault()> RandomFault;
    /// When set, every reply and every frame passes through it on its way to a client.
    std::function<std::string(std::string)> Tamper;

    /// How many requests for the path have been sent.
    int CountOf(const std::string& path) const;

private:
    class Http;
    class Socket;
    class Sockets;

    Fault TakeFault(const std::string& path);
    std::vector<Socket*> SocketsOf(int userId);

    DevServer& _server;
    bool _offline = false;
    std::map<std::string, Fault> _faults;
    std::map<std::string, int> _requestCounts;
    std::vector<Ref<Socket>> _sockets;
};

}  // namespace tavik::devserver
