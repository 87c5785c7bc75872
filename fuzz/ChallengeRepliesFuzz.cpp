#include <array>
#include <cstddef>
#include <cstdint>

#include "ReplyReaders.h"
#include "challenge/arena/SuperSportData.h"

// The challenges' raw readers, one row each, picked by the first byte: the arena's info 954,
// ranking 965 and clearing 970.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::array<ReplyReader, 3> kReaders{
      [](core::Data& data, platform::ByteArray& body) { data.superSport()->updateInfo(body); },
      [](core::Data& data, platform::ByteArray& body) { data.superSport()->updateRankList(body); },
      [](core::Data& data, platform::ByteArray& body) {
        data.superSport()->updateClearCDState(body);
      },
  };
  return readReply(kReaders, bytes, size);
}
