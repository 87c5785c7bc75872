#include <cstddef>
#include <cstdint>

#include "core/RunContext.h"
#include "hud/EventQueueData.h"
#include "platform/core/ByteArray.h"

// The timed queues' push, read twice from the same bytes so that the second read updates the
// records the first made. Each input starts from a fresh run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  core::RunContext run;
  hud::EventQueueData queues;
  for (int pass = 0; pass < 2; ++pass) {
    platform::ByteArray body(bytes, size);
    try {
      queues.QueueUpdate(body);
    } catch (const platform::EndOfDataError&) {
      // A body shorter than its count says changes nothing.
    }
  }
  return 0;
}
