#include <array>
#include <cstddef>
#include <cstdint>

#include "ReplyReaders.h"
#include "escort/TakeBibleData.h"

// The escort model's raw readers, picked by the first byte: the road snapshot 908 and the runner
// change 913.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::array<ReplyReader, 2> kReaders{
      [](core::Data& data, platform::ByteArray& body) { data.takeBible()->updatePlayerList(body); },
      [](core::Data& data, platform::ByteArray& body) { data.takeBible()->addPlayer(body); },
  };
  return readReply(kReaders, bytes, size);
}
