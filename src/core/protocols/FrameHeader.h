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
  // platform::EndOfDataError and moves nothing. Read byte by byte, so the buffer's endian
  // setting plays no part; inline, as the router reads one per frame.
  static FrameHeader read(platform::ByteArray& buffer) {
    if (buffer.bytesAvailable() < SIZE) throw platform::EndOfDataError();
    const std::uint8_t* h = buffer.data() + buffer.position();
    buffer.setPosition(buffer.position() + SIZE);
    return FrameHeader{
        .number = static_cast<std::int16_t>(h[0] | h[1] << 8),
        .key = static_cast<std::int8_t>(h[2]),
        .length = static_cast<std::int32_t>(h[3] | h[4] << 8 | h[5] << 16 |
                                            static_cast<std::uint32_t>(h[6]) << 24),
    };
  }
  // Writes the header at the buffer's position.
  void write(platform::ByteArray& buffer) const;
};

}  // namespace core
