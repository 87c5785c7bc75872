#include "core/protocols/FrameHeader.h"

namespace core {

// Byte by byte, so the buffer's endian setting plays no part.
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
