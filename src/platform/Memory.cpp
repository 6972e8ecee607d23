#include "platform/Memory.h"

#include <malloc.h>

namespace tavik {

void KeepAllocatorLean() {
    constexpr int kLargeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
    // A second one, so that the main thread seldom waits on the helpers that draw or read.
    constexpr int kPools = 2;
    mallopt(M_ARENA_MAX, kPools);
}

void ReturnFreedMemory() {
    malloc_trim(0);
}

}  // namespace tavik
