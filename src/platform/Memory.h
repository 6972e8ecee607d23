#pragma once

namespace tavik {

/// Has the allocator give large blocks back to the system when they are freed. By default it raises that threshold
/// to the largest block freed so far, so that the pictures and sounds of one scene stay resident through the next.
void ReturnLargeBlocksWhenFreed();
/// Gives the system back whatever freed memory the allocator can, between the blocks still in use. Takes a moment.
void ReturnFreedMemory();

}  // namespace tavik
