#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ReplyReaders.h"
#include "character/OtherPlayerData.h"
#include "character/PlayerData.h"

namespace {

// The own player with a fixed GUID, so a body that starts with it takes the own detail's
// whole path.
std::shared_ptr<character::PlayerData> own(core::Data& data) {
  const auto player = data.player();
  player->playerId = "00000000000000a1";
  return player;
}

// The own and the inspected player's raw reply readers, by the input's first byte.
const std::array<ReplyReader, 8>& readers() {
  static const std::array<ReplyReader, 8> table{
      [](core::Data& data, platform::ByteArray& body) { own(data)->connect(body); },  // 91
      [](core::Data& data, platform::ByteArray& body) {
        own(data)->prepareEnterTown(body);  // 103
      },
      [](core::Data& data, platform::ByteArray& body) {
        own(data)->getPlayerDetailInfo(body);  // 105, own
      },
      [](core::Data& data, platform::ByteArray& body) {
        own(data);
        data.otherPlayer()->getPlayerDetailInfo(body);  // 105, another player
      },
      [](core::Data& data, platform::ByteArray& body) {
        own(data)->updatePlayerDataForTown(body);  // 127
      },
      [](core::Data& data, platform::ByteArray& body) {
        own(data)->enterFamilyWarScense(body);  // 147
      },
      [](core::Data& data, platform::ByteArray& body) {
        own(data)->updateFamilyIncenseTimes(body);  // 522
      },
      [](core::Data& data, platform::ByteArray& body) {
        own(data);
        data.otherPlayer()->getPlayerDetailInfo(body, false);  // behind a friend look-up's GUID
      },
  };
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  return readReply(readers(), bytes, size);
}
