#pragma once

#include <cstdint>
#include <memory>

namespace tavik {

/// A stream of stereo floats to the desktop's sound server, over its own protocol rather than through SDL, which
/// asks the server for a latency that keeps it waking several times a second. The server asks for what it lacks, on
/// the stream's own thread, and is given whatever `fill` writes there; the volume, a hold and dropping what is queued
/// act on the server at once, however long the queue.
class ServerStream {
public:
    /// Writes `bytes` of interleaved frames at `frames`, on the stream's thread, with the stream locked.
    using Fill = void (*)(void* user, std::uint8_t* frames, int bytes);

    /// Null, and logged, where no server of that protocol answers; `queuedFrames` is how far ahead it is filled.
    /// The server lists the stream as `name`, under `application`.
    static std::unique_ptr<ServerStream> Open(const char* application, const char* name, int framesPerSecond,
                                              int queuedFrames, Fill fill, void* user);
    ServerStream(const ServerStream&) = delete;
    ServerStream& operator=(const ServerStream&) = delete;
    ~ServerStream();

    /// Keeps the stream's thread from filling while it lives; the stream's calls may be made meanwhile. It locks
    /// nothing for no stream.
    class Lock {
    public:
        explicit Lock(const ServerStream* stream);
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock();

        explicit operator bool() const { return _stream != nullptr; }

    private:
        const ServerStream* _stream;
    };

    /// Whether `SetGain` acts. A device whose volume follows its loudest stream's would be turned up to its full
    /// volume by a stream at full gain, so there the volume is left to the desktop, and the gain is the filler's.
    /// Taken without the stream's lock.
    bool CarriesGain() const;
    /// What the server multiplies the stream by, 0 to 1; sent only when it changes, and so the desktop's mixer may
    /// change it meanwhile.
    void SetGain(float gain);
    /// A held stream stops where it is, keeping its queue, and is not filled until it is let go.
    void SetHeld(bool held);
    /// Drops what is queued, for what is filled next to be heard at once.
    void DropQueued();

private:
    struct Connection;
    explicit ServerStream(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> _connection;
};

}  // namespace tavik
