/*
 * Picks one of ten reply readers by the input's first byte and runs it once on the remaining
 * bytes, little-endian, against a new data root. The table only pairs positions with calls;
 * readReply does the size check, the setup and the catching of reads past the end.
 */
#include <array>
#include <cstddef>
#include <cstdint>

#include "ReplyReaders.h"
#include "character/PlayerData.h"
#include "formation/DeployData.h"
#include "progress/HeLuoData.h"
#include "town/NpcData.h"

namespace {

// The raw reply readers of the operation results, the hand bonus, the shared shop and
// formation replies and the login, by the input's first byte (modulo their count).
const std::array<ReplyReader, 10>& parsers() {
  // A position here is the selector: byte 13 gives 13 % 10 = 3, activityOpen, so reordering
  // entries changes what stored inputs exercise. Keep the array size equal to the entries, since a
  // spare slot would be an empty function that throws when called.
  static const std::array<ReplyReader, 10> table{
      [](core::Data& data, platform::ByteArray& body) { data.player()->connect(body); },
      [](core::Data& data, platform::ByteArray& body) { data.player()->OnOperatorResult(body); },
      [](core::Data& data, platform::ByteArray& body) { data.player()->OnOperatorResult2(body); },
      [](core::Data& data, platform::ByteArray& body) { data.player()->activityOpen(body); },
      [](core::Data& data, platform::ByteArray& body) { data.player()->activityClose(body); },
      [](core::Data& data, platform::ByteArray& body) { data.player()->updatePetFlyNumInfo(body); },
      [](core::Data& data, platform::ByteArray& body) { data.npc()->OpenShop(body, 1); },
      [](core::Data& data, platform::ByteArray& body) {
        data.createObject<formation::DeployData>()->updateDeployResult(body);
      },
      [](core::Data& data, platform::ByteArray& body) {
        data.createObject<progress::HeLuoData>()->updateHeLuo(body);
      },
      [](core::Data& data, platform::ByteArray& body) { data.player()->updateVodaiAttr(body); },
  };
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  return readReply(parsers(), bytes, size);
}
