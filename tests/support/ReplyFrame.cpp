#include "support/ReplyFrame.h"

#include "platform/core/ByteArray.h"

namespace support {

std::vector<std::uint8_t> replyFrame(int number, const std::vector<std::uint8_t>& body) {
  platform::ByteArray out;
  out.setEndian(platform::Endian::Little);
  out.writeShort(number);
  out.writeByte(0);
  out.writeUnsignedInt(static_cast<std::uint32_t>(body.size()));
  out.writeBytes(body.data(), body.size());
  return out.bytes();
}

}  // namespace support
