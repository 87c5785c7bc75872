#pragma once

#include <cstddef>

namespace platform {

// The process's memory as the system counts it, and giving freed memory back.
class Memory {
 public:
  // The bytes of the process's resident set (its VmRSS); 0 where the system does not tell.
  static std::size_t residentBytes();
  // Gives the system back the pages that freed blocks left in the allocator (and, in a
  // sanitized build, the blocks the sanitizer holds back after their release), so that what
  // a finished activity freed stops counting as resident.
  static void releaseFreed();
  // One allocator arena for every thread. The loader threads are short-lived and allocate
  // what the loop thread frees: each arena of their own would keep its freed pages apart.
  static void shareOneArena();
};

}  // namespace platform
