#include <cstddef>
#include <cstdint>

#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"

// Arbitrary stream bytes through the frame reader and the router, with every table's
// handlers registered; each input starts from a fresh run and data root.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  static platform::Loop loop(platform::Loop::Clock::Manual);
  core::RunContext run;
  core::Data data(loop);
  data.registerTables();
  platform::ByteArray input(bytes, size);
  input.setEndian(platform::Endian::Little);
  data.readFrames(input);
  return 0;
}
