#include <cstddef>
#include <cstdint>

#include "ReplyReaders.h"
#include "core/mvc/connection/Data.h"
#include "hud/Mod_GuideTip.h"

// One reply of the tutorial's module (the number comes from the build, VORN_GUIDE_REPLY)
// routed twice to its raw parser through an unconnected data root, so a tip of an unlock row
// finds its request dropped; each input starts from a fresh run and data root.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  return routeReply(
      VORN_GUIDE_REPLY, bytes, size,
      [](core::Data& data) { hud::Mod_GuideTip::registerHandlers(data); }, 2);
}
