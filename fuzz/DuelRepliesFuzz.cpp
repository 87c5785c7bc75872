#include <array>
#include <cstddef>
#include <cstdint>

#include "ReplyReaders.h"
#include "formation/DanTiaoData.h"

// The pet duel's raw readers: the line-up reply 403, the state push 404, the report 410 and
// the new-pet message 210 (read twice, so that the second reading is past the run's first
// carried list and places a pet).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::array<ReplyReader, 4> kReaders{
      [](core::Data& data, platform::ByteArray& body) { data.danTiao()->updatePosition(body); },
      [](core::Data& data, platform::ByteArray& body) { data.danTiao()->updateSaoDang(body); },
      [](core::Data& data, platform::ByteArray& body) { data.danTiao()->formatWarData(body); },
      [](core::Data& data, platform::ByteArray& body) {
        const auto duel = data.danTiao();
        try {
          duel->addPet(body);
        } catch (const platform::EndOfDataError&) {
        }
        body.setPosition(0);
        duel->addPet(body);
      },
  };
  return readReply(kReaders, bytes, size);
}
