/*
 * Runs an HTTP and websocket server inside the test process, so that client code talks to real
 * sockets and, on request, real TLS. One thread accepts connections and starts a further thread
 * for each, which wraps the socket in a peer and hands it to the test's script. Requests, replies
 * and frames are built on the peer's blocking byte reads and writes alone, so they work the same
 * with and without TLS. Destruction shuts each socket down to wake its thread, and joins that
 * thread before closing the socket.
 */
#include "net/Loopback.h"

#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include "base/StringExtended.h"
#include "support/TemporaryFolder.h"

namespace tavik {
namespace {

class SocketPeer final : public Peer {
public:
    // Runs on the connection's own thread, so a slow TLS handshake holds up neither the acceptor
    // nor other peers. Without a context the socket is used bare.
    SocketPeer(int socket, SSL_CTX* tls) : _socket(socket), _tls(tls ? SSL_new(tls) : nullptr) {
        if (_tls && SSL_set_fd(_tls, socket)) SSL_accept(_tls);
    }
    ~SocketPeer() override {
        SSL_free(_tls);
        // Shuts down without closing: Loopback still holds this descriptor number and uses it
        // again, and a closed number could by then belong to another connection.
        shutdown(_socket, SHUT_RDWR);
    }

    Request ReadRequest() override {
        Request request{ReadLine()};
        for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) {
            const std::size_t colon = line.find(':');
            request.Headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
        }
        const auto length = request.Headers.find("content-length");
        if (length != request.Headers.end()) request.Body = Read(std::stoul(length->second));
        return request;
    }

    void Write(const std::string& bytes) override {
        _tls ? SSL_write(_tls, bytes.data(), static_cast<int>(bytes.size()))
             : send(_socket, bytes.data(), bytes.size(), 0);
    }

    void Idle() override {
        while (!Read(1).empty()) continue;
    }

private:
    std::string Read(std::size_t count) override {
        std::string bytes(count, '\0');
        // One call may deliver fewer bytes than asked for, so this loops until all have come. If
        // the connection ends first, the part already read is dropped and the result is empty.
        for (std::size_t have = 0; have < count;) {
            const long got = _tls ? SSL_read(_tls, &bytes[have], static_cast<int>(count - have))
                                  : recv(_socket, &bytes[have], count - have, 0);
            if (got <= 0) return {};
            have += got;
        }
        return bytes;
    }

    std::string ReadLine() {
        std::string line;
        // Byte by byte, so that nothing past the newline is taken from the body or frames that
        // follow. Trim removes the carriage return.
        for (std::string next = Read(1); !next.empty() && next != "\n"; next = Read(1)) line += next;
        return std::string(Trim(line));
    }

    int _socket;
    SSL* _tls;
};

SSL_CTX* SelfSignedContext(const std::string& name, const std::string& file) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_NAME* subject = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name.c_str()), -1,
                               -1, 0);
    X509_set_issuer_name(certificate, subject);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());

    BIO* out = BIO_new_file(file.c_str(), "w");
    PEM_write_bio_X509(out, certificate);
    BIO_free(out);

    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return context;
}

}  // namespace

void Peer::Reply(int status, const std::string& body, const std::string& moreHeaders) {
    Write(fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                      moreHeaders, body));
}

Peer::Request Peer::Upgrade() {
    Request request = ReadRequest();
    // The client checks this answer: its key joined to the protocol's fixed GUID, hashed with
    // SHA-1 to 20 raw bytes, then put in Base64.
    const std::string key = request.Headers["sec-websocket-key"] + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::string digest(20, '\0');
    EVP_Digest(key.data(), key.size(), reinterpret_cast<unsigned char*>(digest.data()), nullptr, EVP_sha1(), nullptr);
    Write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Accept: " +
          StringExtended::Base64Encode(digest) + "\r\n\r\n");
    return request;
}

// Frames of up to 125 bytes are all that the tests need.
std::pair<int, std::string> Peer::ReadFrame() {
    // A client's short frame starts with two header bytes and four mask bytes. With 0x81 0x85 the
    // opcode is 1 and five payload bytes follow, byte i being XORed with mask byte i % 4.
    const std::string head = Read(6);
    if (head.empty()) return {};
    std::string payload = Read(head[1] & 0x7F);
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] ^= head[2 + i % 4];
    return {head[0] & 0x0F, payload};
}

void Peer::WriteFrame(int opcode, const std::string& payload) {
    Write(std::string{static_cast<char>(0x80 | opcode), static_cast<char>(payload.size())} + payload);
}

struct Loopback::State {
    TemporaryFolder folder;
    SSL_CTX* tls = nullptr;
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::thread acceptor;
    std::vector<std::pair<int, std::thread>> connections;
};

Loopback::Loopback(std::function<void(Peer&)> script, const std::string& certificateName) : _state(new State) {
    // Writing to a connection that the client has ended could otherwise kill the whole test
    // process; ignored, it leaves send to return an error.
    std::signal(SIGPIPE, SIG_IGN);
    State& state = *_state;
    if (!certificateName.empty()) state.tls = SelfSignedContext(certificateName, CertificateFile());

    // The port is left at 0, so the system picks a free one, which getsockname then writes back
    // into address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(state.listener, generic, size) || listen(state.listener, 16) ||
        getsockname(state.listener, generic, &size)) {
        log::Fatal("no loopback port");
    }
    state.port = ntohs(address.sin_port);

    state.acceptor = std::thread([&state, script] {
        for (int socket; (socket = accept(state.listener, nullptr, nullptr)) >= 0;) {
            // Each connection gets its own copy of the script, but whatever the script captured by
            // reference is shared between threads.
            state.connections.emplace_back(socket, [&state, script, socket] {
                SocketPeer peer(socket, state.tls);
                script(peer);
            });
        }
    });
}

Loopback::~Loopback() {
    shutdown(_state->listener, SHUT_RDWR);
    // After this join nothing adds to connections, so the loop below can walk it without a lock.
    _state->acceptor.join();
    close(_state->listener);
    for (auto& [socket, thread] : _state->connections) {
        // Ends a read that the script may be blocked in; without it the join could wait forever.
        shutdown(socket, SHUT_RDWR);
        thread.join();
        close(socket);
    }
    SSL_CTX_free(_state->tls);
}

std::string Loopback::Address() const {
    return fmt::format("{}:{}", _state->tls ? "https://localhost" : "http://127.0.0.1", _state->port);
}

std::string Loopback::CertificateFile() const {
    return _state->folder.Path() / "certificate.pem";
}

bool NetworkTest::Await(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (app.Step(0); !done(); app.Step(0)) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace tavik
