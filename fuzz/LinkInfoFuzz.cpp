#include <cstddef>
#include <cstdint>

#include "chat/ChatData.h"
#include "core/RunContext.h"
#include "platform/core/ByteArray.h"

// The chat model's reader of a linked item or pet (reply 146). Each input starts from a
// fresh run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  core::RunContext run;
  chat::ChatData chat;
  platform::ByteArray body(bytes, size);
  try {
    chat.updateLinkInfo(body);
  } catch (const platform::EndOfDataError&) {
    // A body that ends early changes nothing; the next frame would be routed.
  }
  return 0;
}
