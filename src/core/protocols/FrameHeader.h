#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/ByteArray.h"

namespace core {

// The 7 bytes before every frame body of the game stream, little-endian whatever the buffer's
// setting: the request or reply number, a key byte and the body length.
struct FrameHeader {
  static constexpr std::size_t SIZE = 7;

  std::int16_t number = 0;
  std::int8_t key = 0;
  std::int32_t length = 0;

  // The header at the buffer's position; with fewer than SIZE bytes left it throws
  // platform::EndOfDataError and moves nothing.
  static FrameHeader read(platform::ByteArray& buffer);
  // Writes the header at the buffer's position.
  void write(platform::ByteArray& buffer) const;
};

}  // namespace core
