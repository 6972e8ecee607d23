#pragma once

namespace tavik {

/// Has the allocator give large blocks back to the system when they are freed (by default it raises that threshold
/// to the largest block freed so far, so that the pictures and sounds of one scene stay resident through the next),
/// and make no more pools of blocks once there are two, rather than one for each thread that has ever allocated,
/// each of which stays resident. Called once the first frame is shown: until then the threads that prepare it take
/// pools of their own and keep what they free, and so neither wait on one another nor map and fault in each large
/// block afresh.
void KeepAllocatorLean();
/// Gives the system back whatever freed memory the allocator can, between the blocks still in use. Takes a moment.
void ReturnFreedMemory();

}  // namespace tavik
