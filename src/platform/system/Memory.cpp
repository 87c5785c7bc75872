/*
 * Reads the resident size from procfs and steers the allocator, through glibc or, in an
 * address-sanitized build, through the sanitizer's own interface.
 */
#include "platform/system/Memory.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VORN_MEMORY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORN_MEMORY_SANITIZED 1
#endif
#endif
#ifdef VORN_MEMORY_SANITIZED
#include <sanitizer/allocator_interface.h>
#endif

namespace platform {

std::size_t Memory::residentBytes() {
  // The second field of statm: resident pages.
  std::ifstream statm("/proc/self/statm");
  std::size_t size = 0;
  std::size_t resident = 0;
  if (!(statm >> size >> resident)) return 0;
  const long page = sysconf(_SC_PAGESIZE);
  // Statm counts pages, so 1000 resident pages of 4096 bytes give 4096000.
  return page > 0 ? resident * static_cast<std::size_t>(page) : 0;
}

void Memory::releaseFreed() {
#ifdef VORN_MEMORY_SANITIZED
  __sanitizer_purge_allocator();
#else
  malloc_trim(0);
#endif
}

void Memory::shareOneArena() {
#ifndef VORN_MEMORY_SANITIZED
  // Must run before other threads allocate, since arenas that already exist are not merged.
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace platform
