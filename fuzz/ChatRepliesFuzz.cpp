#include <array>
#include <cstddef>
#include <cstdint>

#include "ReplyReaders.h"
#include "chat/ChatData.h"

// The chat module's raw readers, picked by the first byte: a chat line 801 and a linked item
// or pet 146.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::array<ReplyReader, 2> kReaders{
      [](core::Data& data, platform::ByteArray& body) { data.chat()->receiveMessage(body); },
      [](core::Data& data, platform::ByteArray& body) { data.chat()->updateLinkInfo(body); },
  };
  return readReply(kReaders, bytes, size);
}
