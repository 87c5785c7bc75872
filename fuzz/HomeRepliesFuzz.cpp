#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ConfigInput.h"
#include "ReplyReaders.h"
#include "home/FarmData.h"
#include "home/FarmType.h"
#include "launcher/Config.h"

namespace {

// Every field of the farm pushed last, as the farm window reads it.
void readFields(home::FarmData& farm) {
  const auto& info = farm.currFarmInfo();
  if (!info) return;
  info->exceptionCount();
  info->isCanSteal();
  for (const auto& field : info->fieldList) {
    field->leftTime();
    field->canQiangShou();
    field->forceReapYield();
  }
}

// The rest of the input as the game configuration: the crop, field and farm level rows.
void readTables(home::FarmData& farm, platform::ByteArray& body) {
  const std::vector<std::uint8_t> bytes = body.readBytes(body.bytesAvailable());
  if (!useAsGameConfig(bytes.data(), bytes.size())) return;
  home::FarmType::init();
  for (int id = -1; id <= home::FarmData::MAX_FIELD_NUM; ++id) {
    home::FarmType::getCrop(id);
    home::FarmType::getField(id);
    home::FarmType::getFarmLevel(id);
    farm.getYieldOnEffect(id);
    home::FarmType::getCropIDByTypeAndLevel(id % 5, id % 4);
  }
}

}  // namespace

// The farm model's raw readers, picked by the first byte: the farm push 560, the message push
// 651, and the farm's configuration readers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::array<ReplyReader, 3> kReaders{
      [](core::Data& data, platform::ByteArray& body) {
        const auto farm = data.farm();
        farm->updateFarmInfo(body);
        readFields(*farm);
      },
      [](core::Data& data, platform::ByteArray& body) { data.farm()->updateMsg(body); },
      [](core::Data& data, platform::ByteArray& body) { readTables(*data.farm(), body); },
  };
  return readReply(kReaders, bytes, size);
}
