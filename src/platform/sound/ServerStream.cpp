/*
 * Plays what `fill` writes through PulseAudio, whose client library is looked up at run time.
 * `ServerStream::Open` starts a threaded loop and waits, holding its lock, until the stream is
 * ready; from then on the loop's thread calls `Writable` as the server runs short, and that calls
 * `fill`. The setters run on their caller's thread, take the same lock and send requests without
 * waiting for replies. PulseAudio does not let the loop's own thread take that lock, so `fill`
 * must not call the setters or make a `Lock`.
 */
#include "platform/sound/ServerStream.h"

#include <pulse/pulseaudio.h>

#include <optional>

#include "base/Log.h"
#include "platform/Library.h"

namespace tavik {
namespace {

/// What the stream takes of the sound server's client library, which SDL has already loaded for its own devices.
struct ServerLibrary {
    static constexpr const char* kFile = "libpulse.so.0";
    TAVIK_LIBRARY_FUNCTION(NewLoop, pa_threaded_mainloop_new);
    TAVIK_LIBRARY_FUNCTION(FreeLoop, pa_threaded_mainloop_free);
    TAVIK_LIBRARY_FUNCTION(StartLoop, pa_threaded_mainloop_start);
    TAVIK_LIBRARY_FUNCTION(StopLoop, pa_threaded_mainloop_stop);
    TAVIK_LIBRARY_FUNCTION(LockLoop, pa_threaded_mainloop_lock);
    TAVIK_LIBRARY_FUNCTION(UnlockLoop, pa_threaded_mainloop_unlock);
    TAVIK_LIBRARY_FUNCTION(Wait, pa_threaded_mainloop_wait);
    TAVIK_LIBRARY_FUNCTION(Signal, pa_threaded_mainloop_signal);
    TAVIK_LIBRARY_FUNCTION(LoopApi, pa_threaded_mainloop_get_api);
    TAVIK_LIBRARY_FUNCTION(NewContext, pa_context_new);
    TAVIK_LIBRARY_FUNCTION(UnrefContext, pa_context_unref);
    TAVIK_LIBRARY_FUNCTION(Connect, pa_context_connect);
    TAVIK_LIBRARY_FUNCTION(Disconnect, pa_context_disconnect);
    TAVIK_LIBRARY_FUNCTION(ContextState, pa_context_get_state);
    TAVIK_LIBRARY_FUNCTION(OnContextState, pa_context_set_state_callback);
    TAVIK_LIBRARY_FUNCTION(Error, pa_context_errno);
    TAVIK_LIBRARY_FUNCTION(SetStreamVolume, pa_context_set_sink_input_volume);
    TAVIK_LIBRARY_FUNCTION(NewStream, pa_stream_new);
    TAVIK_LIBRARY_FUNCTION(UnrefStream, pa_stream_unref);
    TAVIK_LIBRARY_FUNCTION(ConnectPlayback, pa_stream_connect_playback);
    TAVIK_LIBRARY_FUNCTION(DisconnectStream, pa_stream_disconnect);
    TAVIK_LIBRARY_FUNCTION(StreamState, pa_stream_get_state);
    TAVIK_LIBRARY_FUNCTION(StreamIndex, pa_stream_get_index);
    TAVIK_LIBRARY_FUNCTION(DeviceIndex, pa_stream_get_device_index);
    TAVIK_LIBRARY_FUNCTION(AskDevice, pa_context_get_sink_info_by_index);
    TAVIK_LIBRARY_FUNCTION(OperationState, pa_operation_get_state);
    TAVIK_LIBRARY_FUNCTION(WritableSize, pa_stream_writable_size);
    TAVIK_LIBRARY_FUNCTION(OnStreamState, pa_stream_set_state_callback);
    TAVIK_LIBRARY_FUNCTION(OnWritable, pa_stream_set_write_callback);
    TAVIK_LIBRARY_FUNCTION(BeginWrite, pa_stream_begin_write);
    TAVIK_LIBRARY_FUNCTION(CancelWrite, pa_stream_cancel_write);
    TAVIK_LIBRARY_FUNCTION(Write, pa_stream_write);
    TAVIK_LIBRARY_FUNCTION(Cork, pa_stream_cork);
    TAVIK_LIBRARY_FUNCTION(Flush, pa_stream_flush);
    TAVIK_LIBRARY_FUNCTION(UnrefOperation, pa_operation_unref);
    TAVIK_LIBRARY_FUNCTION(SetVolumes, pa_cvolume_set);
    TAVIK_LIBRARY_FUNCTION(VolumeOf, pa_sw_volume_from_linear);
    TAVIK_LIBRARY_FUNCTION(Describe, pa_strerror);

    // A function declared above has to be listed here too, or its pointer is not looked up.
    bool Find(const Library& library) {
        return library.FindAll(NewLoop, FreeLoop, StartLoop, StopLoop, LockLoop, UnlockLoop, Wait, Signal, LoopApi,
                               NewContext, UnrefContext, Connect, Disconnect, ContextState, OnContextState, Error,
                               SetStreamVolume, NewStream, UnrefStream, ConnectPlayback, DisconnectStream, StreamState,
                               StreamIndex, DeviceIndex, AskDevice, OperationState, WritableSize, OnStreamState,
                               OnWritable, BeginWrite, CancelWrite, Write, Cork, Flush, UnrefOperation, SetVolumes,
                               VolumeOf, Describe);
    }
};

constexpr int kChannels = 2;
// 2 channels of 4 bytes make 8 bytes a frame.
constexpr int kFrameBytes = kChannels * sizeof(float);

}  // namespace

// The state shared by the callers and the loop's thread. PulseAudio's callbacks hold its address,
// so it lives on the heap and is neither copied nor moved.
struct ServerStream::Connection {
    const ServerLibrary& pa;
    Fill fill;
    void* user;
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    // Written under the loop's lock, as `Writable` reads it on the loop's thread.
    bool held = false;
    bool deviceFollowsStreams = false;
    // Empty until the first `SetGain`, which therefore differs from it even at gain 1.
    std::optional<float> gain;  // as last sent

    Connection(const ServerLibrary& library, Fill filler, void* filled) : pa(library), fill(filler), user(filled) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Also clears up after an `Open` that failed halfway, so each part is checked. The stream and
    // context go under the lock, as the thread may still be in a callback. The lock must be
    // released before `StopLoop`, which waits for a thread that needs it to finish.
    ~Connection() {
        if (!loop) return;
        pa.LockLoop(loop);
        if (stream) {
            pa.DisconnectStream(stream);
            pa.UnrefStream(stream);
        }
        if (context) {
            pa.Disconnect(context);
            pa.UnrefContext(context);
        }
        pa.UnlockLoop(loop);
        pa.StopLoop(loop);
        pa.FreeLoop(loop);
    }

    /// Connects and waits, with the loop locked, until the context and then the stream are ready or have failed.
    bool Open(const char* application, const char* name, int framesPerSecond, int queuedFrames) {
        context = pa.NewContext(pa.LoopApi(loop), application);
        if (!context) return false;
        // Set before connecting, for no change of state to go unsignalled.
        pa.OnContextState(context, &Connection::Changed, this);
        // The flag keeps the library from starting a server where none runs.
        if (pa.Connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
        // The caller holds the lock, so the new thread gets no further until `Wait` below lets go
        // of it.
        if (pa.StartLoop(loop) < 0) return false;
        // `Wait` releases the lock while it sleeps and holds it again on return. Waking says only
        // that something signalled, so the state is read afresh; a failed or terminated context is
        // no longer "good" and ends the loop.
        pa_context_state_t state = PA_CONTEXT_UNCONNECTED;
        while ((state = pa.ContextState(context)) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state)) pa.Wait(loop);
        if (state != PA_CONTEXT_READY) return false;

        const pa_sample_spec layout{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(framesPerSecond), kChannels};
        stream = pa.NewStream(context, name, &layout, nullptr);
        if (!stream) return false;
        pa.OnStreamState(stream, &Connection::StreamChanged, this);
        pa.OnWritable(stream, &Connection::Writable, this);
        // The queue's length is the latency asked for, from which the server chooses how often to ask for more.
        constexpr auto kServerChooses = static_cast<std::uint32_t>(-1);
        // The length is in bytes: 48000 queued frames make 384000.
        const pa_buffer_attr queue{.maxlength = kServerChooses,
                                   .tlength = static_cast<std::uint32_t>(queuedFrames * kFrameBytes),
                                   .prebuf = kServerChooses,
                                   .minreq = kServerChooses,
                                   .fragsize = kServerChooses};
        // No device is named, so the server picks one. With this flag the length asked for covers
        // the whole latency, the device's own buffer included.
        if (pa.ConnectPlayback(stream, nullptr, &queue, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) return false;
        pa_stream_state_t streamState = PA_STREAM_UNCONNECTED;
        // From here on the waits let `Writable` run, so `fill` and its `user` have to be ready
        // before `ServerStream::Open` is called, not once it returns.
        while ((streamState = pa.StreamState(stream)) != PA_STREAM_READY && PA_STREAM_IS_GOOD(streamState)) {
            pa.Wait(loop);
        }
        if (streamState != PA_STREAM_READY) return false;
        // Waiting for the answer settles `deviceFollowsStreams` before anyone else holds the
        // stream, which is why `CarriesGain` needs no lock. If the question cannot be sent, the
        // flag stays false.
        if (pa_operation* asked = pa.AskDevice(context, pa.DeviceIndex(stream), &Connection::Described, this)) {
            while (pa.OperationState(asked) == PA_OPERATION_RUNNING) pa.Wait(loop);
            pa.UnrefOperation(asked);
        }
        return true;
    }

    // Called once with the device, then again with `last` set and no device. Both calls signal,
    // and the waiter checks the operation's state to tell whether the answer is complete.
    static void Described(pa_context* /*context*/, const pa_sink_info* device, int last, void* self) {
        auto& connection = *static_cast<Connection*>(self);
        if (!last && device) connection.deviceFollowsStreams = (device->flags & PA_SINK_FLAT_VOLUME) != 0;
        connection.pa.Signal(connection.loop, 0);
    }

    // Letting go of the handle does not cancel the request. It is null when the request could not
    // be made.
    void Done(pa_operation* operation) const {
        if (operation) pa.UnrefOperation(operation);
    }

    static void Changed(pa_context* /*context*/, void* self) {
        const auto& connection = *static_cast<Connection*>(self);
        connection.pa.Signal(connection.loop, 0);
    }

    static void StreamChanged(pa_stream* /*stream*/, void* self) {
        const auto& connection = *static_cast<Connection*>(self);
        connection.pa.Signal(connection.loop, 0);
    }

    /// The server lacks `bytes`: they are written straight into its shared memory, a block at a time. A held stream
    /// is given nothing, as what it asks for meanwhile would be heard as a gap when it goes on.
    static void Writable(pa_stream* stream, std::size_t bytes, void* self) {
        const auto& connection = *static_cast<Connection*>(self);
        const ServerLibrary& pa = connection.pa;
        if (connection.held) return;
        while (bytes >= kFrameBytes) {
            void* frames = nullptr;
            // Passed in as the bytes wanted, it comes back as what the block takes; when that is
            // less, the loop goes round for the rest.
            std::size_t size = bytes;
            if (pa.BeginWrite(stream, &frames, &size) < 0 || !frames) return;
            // Whole frames only: a block of 4100 bytes is filled to 4096.
            size -= size % kFrameBytes;
            if (size == 0) {
                // A block that was begun has to be written or cancelled.
                pa.CancelWrite(stream);
                return;
            }
            connection.fill(connection.user, static_cast<std::uint8_t*>(frames), static_cast<int>(size));
            // The block is the library's own memory, so no function to free it is given. Offset 0,
            // relative, appends to what was written before.
            if (pa.Write(stream, frames, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
            bytes -= size;
        }
    }
};

std::unique_ptr<ServerStream> ServerStream::Open(const char* application, const char* name, int framesPerSecond,
                                                 int queuedFrames, Fill fill, void* user) {
    const ServerLibrary* library = LoadOnce<ServerLibrary>();
    if (!library) return nullptr;
    auto connection = std::make_unique<Connection>(*library, fill, user);
    connection->loop = library->NewLoop();
    if (!connection->loop) return nullptr;
    // Held across `Connection::Open`, whose waits need it locked.
    library->LockLoop(connection->loop);
    const bool opened = connection->Open(application, name, framesPerSecond, queuedFrames);
    // Read while the context still exists and under the lock; without a context there is no error
    // to ask for.
    const int error = connection->context ? library->Error(connection->context) : PA_ERR_UNKNOWN;
    library->UnlockLoop(connection->loop);
    if (!opened) {
        log::Info("The sound server's own stream does not open: {}", library->Describe(error));
        // Destroys the connection, whose destructor takes the lock itself.
        return nullptr;
    }
    // The constructor is private, out of reach of `std::make_unique`.
    return std::unique_ptr<ServerStream>(new ServerStream(std::move(connection)));
}

ServerStream::ServerStream(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {}

// Defined here, where `Connection` is complete and can be deleted.
ServerStream::~ServerStream() = default;

// The loop's lock is recursive, so a thread holding a `Lock` may still call the setters, which
// take it again.
ServerStream::Lock::Lock(const ServerStream* stream) : _stream(stream) {
    if (_stream) _stream->_connection->pa.LockLoop(_stream->_connection->loop);
}

ServerStream::Lock::~Lock() {
    if (_stream) _stream->_connection->pa.UnlockLoop(_stream->_connection->loop);
}

bool ServerStream::CarriesGain() const {
    return !_connection->deviceFollowsStreams;  // learnt as the stream opened, and so read without its lock
}

void ServerStream::SetGain(float gain) {
    Connection& connection = *_connection;
    const Lock lock(this);
    if (connection.deviceFollowsStreams || connection.gain == gain) return;
    connection.gain = gain;
    pa_cvolume volumes{};
    // Converts the linear factor to PulseAudio's cubic scale: 0.5 becomes about 0.79 of its normal
    // volume.
    connection.pa.SetVolumes(&volumes, kChannels, connection.pa.VolumeOf(gain));
    connection.Done(connection.pa.SetStreamVolume(connection.context, connection.pa.StreamIndex(connection.stream),
                                                  &volumes, nullptr, nullptr));
}

void ServerStream::SetHeld(bool held) {
    Connection& connection = *_connection;
    const Lock lock(this);
    if (held == connection.held) return;
    // Set before the refill below, as `Writable` returns at once while this is true.
    connection.held = held;
    connection.Done(connection.pa.Cork(connection.stream, held ? 1 : 0, nullptr, nullptr));
    // What the server asked for while the stream was held is given now.
    if (const std::size_t lacking = connection.pa.WritableSize(connection.stream);
        !held && lacking != std::size_t(-1)) {
        // Here `fill` runs on the caller's thread instead of the loop's, still under the lock.
        Connection::Writable(connection.stream, lacking, &connection);
    }
}

// To switch what `fill` plays, hold one `Lock` around both the switch and this call; otherwise old
// sound may be queued between them.
void ServerStream::DropQueued() {
    Connection& connection = *_connection;
    const Lock lock(this);
    connection.Done(connection.pa.Flush(connection.stream, nullptr, nullptr));
}

}  // namespace tavik
