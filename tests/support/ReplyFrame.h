#pragma once

#include <cstdint>
#include <vector>

namespace support {

// A reply frame as the game server sends it: reply number (int16), key byte (0), body
// length (int32), then the body; all little-endian.
std::vector<std::uint8_t> replyFrame(int number, const std::vector<std::uint8_t>& body);

}  // namespace support
