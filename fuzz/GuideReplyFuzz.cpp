#include <cstddef>
#include <cstdint>

#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "hud/Mod_GuideTip.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"

// One reply of the tutorial's module (the number comes from the build, VORN_GUIDE_REPLY)
// routed twice to its raw parser through an unconnected data root, so a tip of an unlock row
// finds its request dropped; each input starts from a fresh run and data root.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 16 * 1024;
  if (size > kMaxInput) return 0;
  static platform::Loop loop(platform::Loop::Clock::Manual);
  core::RunContext run;
  core::Data data(loop);
  hud::Mod_GuideTip::registerHandlers(data);
  for (int pass = 0; pass < 2; ++pass) {
    platform::ByteArray body(bytes, size);
    body.setEndian(platform::Endian::Little);
    data.parseSocketData(body, VORN_GUIDE_REPLY);
  }
  return 0;
}
