#pragma once

#include <cstdint>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace core {

// The server's clock as last pushed (reply 3 of module 24); not advanced between pushes.
class TimeData : public SubData {
 public:
  // Reads the little-endian unsigned 32-bit seconds at the start of the body. A body shorter
  // than four bytes changes nothing.
  void UpdateTime(platform::ByteArray& body);

  // Seconds on the scale of the server's other time stamps; 0 until the first push.
  std::uint32_t currentTime = 0;
};

}  // namespace core
