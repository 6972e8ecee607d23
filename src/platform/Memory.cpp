#include "platform/Memory.h"

#include <malloc.h>

namespace tavik {

void ReturnLargeBlocksWhenFreed() {
    constexpr int kLargeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
}

void ReturnFreedMemory() {
    malloc_trim(0);
}

}  // namespace tavik
