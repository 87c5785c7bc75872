#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// LZMA-alone streams (the ".lzma" format): a 13-byte header of properties, dictionary size
// and uncompressed size (all ones when unknown, the data then ends with a marker), then the
// compressed data.
class Lzma {
 public:
  struct Result {
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
  };

  static constexpr std::size_t kHeaderSize = 13;
  static constexpr std::uint64_t kDefaultMemoryLimit = 64u << 20;

  // Decodes a whole stream. Fails without allocating past the caps when the header claims
  // more than maxOutput bytes, when the output grows past it, when the dictionary needs
  // more than memoryLimit bytes, and when the stream is truncated or corrupt.
  static Result decodeAlone(const void* data, std::size_t size, std::size_t maxOutput,
                            std::uint64_t memoryLimit = kDefaultMemoryLimit);

  // Encodes with the uncompressed size in the header and no end marker, the form
  // every decoder of the format accepts. preset is liblzma's 0..9.
  static Result encodeAlone(const void* data, std::size_t size, std::uint32_t preset = 6);
};

}  // namespace platform
