#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "character/PlayerData.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "formation/DeployData.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "progress/HeLuoData.h"
#include "town/NpcData.h"

namespace {

using Parser = std::function<void(core::Data&, platform::ByteArray&)>;

// The raw reply readers of the operation results, the hand bonus, the shared shop and
// formation replies and the login, by the input's first byte (modulo their count).
const std::array<Parser, 10>& parsers() {
  static const std::array<Parser, 10> table{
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

// One reply body through the reader the first byte picks; each input starts from a fresh run
// and data root. A body that ends early is the reader's normal way out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size == 0 || size > kMaxInput) return 0;
  static platform::Loop loop(platform::Loop::Clock::Manual);
  core::RunContext run;
  core::Data data(loop);
  platform::ByteArray body(bytes + 1, size - 1);
  body.setEndian(platform::Endian::Little);
  try {
    parsers()[bytes[0] % parsers().size()](data, body);
  } catch (const platform::EndOfDataError&) {
  }
  return 0;
}
