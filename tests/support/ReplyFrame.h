#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ByteArray.h"

namespace support {

// A reply frame as the game server sends it: reply number (int16), key byte (0), body
// length (int32), then the body; all little-endian.
std::vector<std::uint8_t> replyFrame(int number, const std::vector<std::uint8_t>& body);

// A request frame the client wrote: its number and its body, read from position 0.
struct Request {
  int number;
  platform::ByteArray body;
};

// The whole request frames in the bytes a server received, in order; a cut last frame is left.
std::vector<Request> splitRequests(const std::vector<std::uint8_t>& received);

}  // namespace support
