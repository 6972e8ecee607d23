#pragma once

#include <chrono>

namespace tavik {

/// The time since the machine started. Unlike the steady clock it counts the time that the machine has slept.
std::chrono::duration<double> Uptime();

}  // namespace tavik
