#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/Log.h"
#include "engine/Application.h"

namespace tavik {

/// One accepted connection, as a test's server script sees it. Calls block, and give nothing once it has ended.
class Peer {
public:
    struct Request {
        std::string Line;
        /// By their names in lower case.
        std::map<std::string, std::string> Headers;
        std::string Body;
    };

    virtual ~Peer() = default;
    virtual Request ReadRequest() = 0;
    virtual void Write(const std::string& bytes) = 0;
    /// Until the client hangs up.
    virtual void Idle() = 0;

    void Reply(int status, const std::string& body, const std::string& moreHeaders = "");
    /// Accepts a websocket; returns the request that asked for it.
    Request Upgrade();
    /// The opcode and the payload of the client's next websocket frame; opcode 0 at the end.
    std::pair<int, std::string> ReadFrame();
    void WriteFrame(int opcode, const std::string& payload);

    static constexpr int kText = 1, kClose = 8, kPing = 9, kPong = 10;

protected:
    virtual std::string Read(std::size_t count) = 0;
};

/// A real server on a loopback port that runs a script for each connection, on a thread of its own.
class Loopback {
public:
    /// With a certificate's name, it speaks TLS under a self-signed certificate for that name.
    explicit Loopback(std::function<void(Peer&)> script, const std::string& certificateName = "");
    ~Loopback();

    std::string Address() const;
    /// A PEM file with that certificate.
    std::string CertificateFile() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// What a server script passes back to its test.
template <class T>
class Shared {
public:
    void Add(T value) {
        const std::scoped_lock lock(_mutex);
        _values.push_back(std::move(value));
    }
    std::vector<T> All() const {
        const std::scoped_lock lock(_mutex);
        return _values;
    }

private:
    mutable std::mutex _mutex;
    std::vector<T> _values;
};

struct NetworkTest : testing::Test, Object {
    /// Polls, with game time standing still, until `done` or for far longer than it should take.
    [[nodiscard]] bool Await(const std::function<bool()>& done);

    log::Capture log;
    Application app;
};

}  // namespace tavik
