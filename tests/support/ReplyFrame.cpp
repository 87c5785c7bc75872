/*
 * Builds the little-endian frames a scripted server sends and cuts the bytes it received back into
 * numbered requests. Both directions use the same seven-byte header, so a change to its layout has
 * to be made in both functions.
 */
#include "support/ReplyFrame.h"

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

std::vector<Request> splitRequests(const std::vector<std::uint8_t>& received) {
  platform::ByteArray bytes;
  bytes.setEndian(platform::Endian::Little);
  bytes.writeBytes(received.data(), received.size());
  bytes.setPosition(0);
  std::vector<Request> found;
  // The header takes two bytes of number, one key byte and four of length; fewer than seven bytes
  // left end the loop.
  while (bytes.bytesAvailable() >= 7) {
    const int number = bytes.readShort();
    bytes.readByte();
    const int length = bytes.readInt();
    Request request{number, {}};
    request.body.setEndian(platform::Endian::Little);
    const auto body = bytes.readBytes(static_cast<std::size_t>(length));
    request.body.writeBytes(body.data(), body.size());
    // The body was just written, so it goes back to 0 for its reader.
    request.body.setPosition(0);
    found.push_back(std::move(request));
  }
  return found;
}

}  // namespace support
