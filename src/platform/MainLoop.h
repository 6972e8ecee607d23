#pragma once

#include <cstdint>

namespace tavik {

/// Cuts short the main loop's wait for input, from any thread, so that what a network thread has left for it is taken
/// at once. Does nothing while no window waits; wakes that come before the loop has seen the last one are one wake.
void WakeMainLoop();

/// A window that waits for input says so, and says so again before it closes.
void AllowWakingMainLoop(bool allowed);
/// Whether an event of this type is a wake, which is taken then.
bool TakeMainLoopWake(std::uint32_t eventType);

}  // namespace tavik
