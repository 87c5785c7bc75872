#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "ReplyReaders.h"
#include "mission/MissionData.h"

namespace {

// The mission model with an Enter_Mission outstanding, so a 103 takes the reader's whole path.
std::shared_ptr<mission::MissionData> mission(core::Data& data) {
  const auto model = data.mission();
  model->expectEnter();
  return model;
}

// The mission data's raw reply readers, by the input's first byte. A list past its cap aborts.
const std::array<ReplyReader, 6>& readers() {
  static const std::array<ReplyReader, 6> table{
      [](core::Data& data, platform::ByteArray& body) {
        const auto model = mission(data);
        model->setMissionList(body);  // 129
        if (model->missionList().size() > mission::MissionData::MAX_MISSIONS) std::abort();
      },
      [](core::Data& data, platform::ByteArray& body) { mission(data)->createMission(body); },
      [](core::Data& data, platform::ByteArray& body) { mission(data)->enterMission(body); },
      [](core::Data& data, platform::ByteArray& body) { mission(data)->fightMonster(body); },
      [](core::Data& data, platform::ByteArray& body) { mission(data)->updateBoxReward(body); },
      [](core::Data& data, platform::ByteArray& body) { mission(data)->showResult(body); },
  };
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  return readReply(readers(), bytes, size);
}
