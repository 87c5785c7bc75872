#include <array>
#include <cstddef>
#include <cstdint>

#include "ReplyReaders.h"
#include "challenge/SaoDangData.h"
#include "challenge/arena/SuperSportData.h"
#include "challenge/tower/TowerData.h"
#include "commerce/RankData.h"

// The challenges' raw readers, one row each, picked by the first byte: the arena's info 954,
// ranking 965 and clearing 970, the tower update 408, the ranking 1013 (the tower's top ten)
// and the sweep update 406.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::array<ReplyReader, 6> kReaders{
      [](core::Data& data, platform::ByteArray& body) { data.superSport()->updateInfo(body); },
      [](core::Data& data, platform::ByteArray& body) { data.superSport()->updateRankList(body); },
      [](core::Data& data, platform::ByteArray& body) {
        data.superSport()->updateClearCDState(body);
      },
      [](core::Data& data, platform::ByteArray& body) { data.tower()->updateTowerInfo(body); },
      [](core::Data& data, platform::ByteArray& body) { data.rank()->RankDetail(body); },
      [](core::Data& data, platform::ByteArray& body) { data.saoDang()->updateSaoDang(body); },
  };
  return readReply(kReaders, bytes, size);
}
