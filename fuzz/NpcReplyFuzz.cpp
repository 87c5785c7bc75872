#include <cstddef>
#include <cstdint>

#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"

// One NPC module reply body (the reply number comes from the build, VORN_NPC_REPLY) routed to
// every parser bound to it; each input starts from a fresh run and data root.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 16 * 1024;
  if (size > kMaxInput) return 0;
  static platform::Loop loop(platform::Loop::Clock::Manual);
  core::RunContext run;
  core::Data data(loop);
  data.registerTables();
  platform::ByteArray body(bytes, size);
  body.setEndian(platform::Endian::Little);
  data.parseSocketData(body, VORN_NPC_REPLY);
  return 0;
}
