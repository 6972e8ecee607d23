#include "platform/MainLoop.h"

#include <SDL.h>

#include <atomic>
#include <mutex>

namespace tavik {
namespace {

struct Waking {
    std::mutex mutex;  // keeps SDL's queue from closing under a thread that wakes it
    Uint32 event = 0;
    bool allowed = false;
    /// A wake is in the queue, so another would add nothing.
    std::atomic<bool> queued = false;
};

Waking& TheWaking() {
    static Waking waking;
    return waking;
}

}  // namespace

void WakeMainLoop() {
    Waking& waking = TheWaking();
    if (waking.queued.exchange(true)) return;
    const std::scoped_lock lock(waking.mutex);
    SDL_Event event{};
    event.type = waking.event;
    if (!waking.allowed || SDL_PushEvent(&event) != 1) waking.queued = false;
}

void AllowWakingMainLoop(bool allowed) {
    Waking& waking = TheWaking();
    const std::scoped_lock lock(waking.mutex);
    if (allowed && waking.event == 0) waking.event = SDL_RegisterEvents(1);
    waking.allowed = allowed && waking.event != static_cast<Uint32>(-1);
    waking.queued = false;
}

bool TakeMainLoopWake(std::uint32_t eventType) {
    Waking& waking = TheWaking();
    if (eventType != waking.event || waking.event == 0) return false;
    waking.queued = false;
    return true;
}

}  // namespace tavik
