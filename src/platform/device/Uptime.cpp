/*
 * Reads the system's boot-time clock and adds its whole seconds and nanoseconds into fractional
 * seconds.
 */
#include "platform/device/Uptime.h"

#include <ctime>

namespace tavik {

std::chrono::duration<double> Uptime() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace tavik
