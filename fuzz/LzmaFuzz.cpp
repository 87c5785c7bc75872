// Decodes arbitrary bytes as an LZMA-alone stream under a small output cap. Every input
// either decodes within the cap or fails with an error; a success must re-encode and
// decode to the same bytes.
#include <cstdint>
#include <cstdlib>

#include "platform/formats/Lzma.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  constexpr std::size_t kCap = 1 << 20;
  const platform::Lzma::Result result = platform::Lzma::decodeAlone(data, size, kCap, 16u << 20);
  if (!result.ok()) {
    if (result.error.empty() || !result.bytes.empty()) std::abort();
    return 0;
  }
  if (result.bytes.size() > kCap) std::abort();
  const platform::Lzma::Result again =
      platform::Lzma::encodeAlone(result.bytes.data(), result.bytes.size(), 0);
  const platform::Lzma::Result back =
      platform::Lzma::decodeAlone(again.bytes.data(), again.bytes.size(), kCap);
  if (!again.ok() || !back.ok() || back.bytes != result.bytes) std::abort();
  return 0;
}
