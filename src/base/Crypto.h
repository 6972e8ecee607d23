#pragma once

#include <cstdint>
#include <string_view>

#include "base/Text.h"

namespace tavik {

/// The 32 bytes of the digest.
Bytes Sha256(std::string_view data);

/// From the system's secure source.
std::uint64_t SecureRandom();
std::uint64_t SecureRandomBelow(std::uint64_t limit);

}  // namespace tavik
