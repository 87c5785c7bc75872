#include "core/protocols/FrameHeader.h"

namespace core {

// Byte by byte both ways, so the buffer's endian setting plays no part.

FrameHeader FrameHeader::read(platform::ByteArray& buffer) {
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

void FrameHeader::write(platform::ByteArray& buffer) const {
  const auto n = static_cast<std::uint16_t>(number);
  const auto l = static_cast<std::uint32_t>(length);
  const std::uint8_t bytes[SIZE] = {
      static_cast<std::uint8_t>(n),       static_cast<std::uint8_t>(n >> 8),
      static_cast<std::uint8_t>(key),     static_cast<std::uint8_t>(l),
      static_cast<std::uint8_t>(l >> 8),  static_cast<std::uint8_t>(l >> 16),
      static_cast<std::uint8_t>(l >> 24),
  };
  buffer.writeBytes(bytes, SIZE);
}

}  // namespace core
