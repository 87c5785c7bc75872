#include <cstddef>
#include <cstdint>

#include "character/OtherPlayerData.h"
#include "character/PlayerData.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"

// The own and the inspected player's raw reply readers; the first byte picks the reader, the
// rest is the body. A read past the end is the router's to catch; nothing else may escape.
// The own GUID is fixed, so a body that starts with it takes the own detail's whole path.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size == 0 || size > kMaxInput) return 0;
  static platform::Loop loop(platform::Loop::Clock::Manual);
  core::RunContext run;
  core::Data data(loop);
  const auto player = data.player();
  player->playerId = "00000000000000a1";
  const auto other = data.otherPlayer();
  platform::ByteArray body(bytes + 1, size - 1);
  body.setEndian(platform::Endian::Little);
  try {
    switch (bytes[0] % 8) {
      case 0:
        player->connect(body);  // 91
        break;
      case 1:
        player->prepareEnterTown(body);  // 103
        break;
      case 2:
        player->getPlayerDetailInfo(body);  // 105, own
        break;
      case 3:
        other->getPlayerDetailInfo(body);  // 105, another player
        break;
      case 4:
        player->updatePlayerDataForTown(body);  // 127
        break;
      case 5:
        player->enterFamilyWarScense(body);  // 147
        break;
      case 6:
        player->updateFamilyIncenseTimes(body);  // 522
        break;
      default:
        other->getPlayerDetailInfo(body, false);  // behind a friend look-up's GUID
        break;
    }
  } catch (const platform::EndOfDataError&) {
  }
  return 0;
}
