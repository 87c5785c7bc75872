/*
 * Decodes the server time from the first four bytes of a message body, wherever its read position
 * stood.
 */
#include "core/utils/TimeData.h"

#include "platform/core/ByteArray.h"

namespace core {

void TimeData::UpdateTime(platform::ByteArray& body) {
  body.setPosition(0);
  if (body.bytesAvailable() < 4) return;
  const std::vector<std::uint8_t> bytes = body.readBytes(4);
  // Lowest byte first: 1, 2, 0, 0 gives 513. The casts come before the shifts so that a high last
  // byte does not run into the sign bit of an int.
  currentTime = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                static_cast<std::uint32_t>(bytes[2]) << 16 |
                static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace core
