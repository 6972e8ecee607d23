#pragma once

namespace tavik {

/// Has the allocator give large blocks back to the system when they are freed (by default it raises that threshold
/// to the largest block freed so far, so that the pictures and sounds of one scene stay resident through the next),
/// and keep two pools of blocks in all rather than one for each thread that has ever allocated, each of which stays
/// resident. To be called before any thread starts.
void KeepAllocatorLean();
/// Gives the system back whatever freed memory the allocator can, between the blocks still in use. Takes a moment.
void ReturnFreedMemory();

}  // namespace tavik
