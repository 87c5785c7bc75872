#pragma once

#include <cstdint>

#include "platform/core/Loop.h"

namespace support {

// Moves the manual clock on until the loop has sent that many more frame pulses.
inline void advanceFrames(platform::Loop& loop, int frames) {
  const auto target = loop.frameCount() + static_cast<std::uint64_t>(frames);
  while (loop.frameCount() < target) loop.advance(1);
}

}  // namespace support
