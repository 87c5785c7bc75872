#include <cstddef>
#include <cstdint>

#include "ReplyReaders.h"
#include "core/mvc/connection/Data.h"

// One NPC module reply body (the reply number comes from the build, VORN_NPC_REPLY) routed to
// every parser bound to it; each input starts from a fresh run and data root.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  return routeReply(VORN_NPC_REPLY, bytes, size, [](core::Data& data) { data.registerTables(); });
}
