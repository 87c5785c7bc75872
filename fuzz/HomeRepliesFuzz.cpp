#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ConfigInput.h"
#include "ReplyReaders.h"
#include "home/FarmData.h"
#include "home/FarmType.h"
#include "home/PoolType.h"
#include "home/RobotType.h"
#include "home/WaterCountType.h"
#include "home/pool/ExpPoolData.h"
#include "home/tree/TreeData.h"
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

// The rest of the input as the game configuration: the watering awards, the pet experience,
// the pool levels and the drugs, then the pool's queries over them.
void readPoolTables(core::Data& data, platform::ByteArray& body) {
  const std::vector<std::uint8_t> bytes = body.readBytes(body.bytesAvailable());
  if (!useAsGameConfig(bytes.data(), bytes.size())) return;
  home::WaterCountType::init();
  home::RobotType::init();
  if (launcher::Config::section("DanYaos")) home::PoolType::init();
  for (int key = -1; key <= home::PoolType::MAX_DRUG_LEVEL + 1; ++key) {
    home::WaterCountType::getWaterCouts(key);
    home::RobotType::getPetExp(key);
    home::PoolType::getExperiencePoolLevel(key);
    home::PoolType::getDanYao(key);
  }
  const auto pool = data.expPool();
  pool->poolWillFull();
  pool->poolIsFull();
  pool->getPutInCost();
}

}  // namespace

// The home models' raw readers, picked by the first byte: the farm push 560, the message push
// 651, the farm's configuration readers, the tree push 605, the pool push 625 and the tree's
// and pool's configuration readers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::array<ReplyReader, 6> kReaders{
      [](core::Data& data, platform::ByteArray& body) {
        const auto farm = data.farm();
        farm->updateFarmInfo(body);
        readFields(*farm);
      },
      [](core::Data& data, platform::ByteArray& body) { data.farm()->updateMsg(body); },
      [](core::Data& data, platform::ByteArray& body) { readTables(*data.farm(), body); },
      [](core::Data& data, platform::ByteArray& body) {
        const auto tree = data.tree();
        tree->updateTree(body);
        tree->currTreeInfo()->matureTime();
      },
      [](core::Data& data, platform::ByteArray& body) {
        const auto pool = data.expPool();
        pool->updatePool(body);
        pool->getPutInCost();
      },
      [](core::Data& data, platform::ByteArray& body) { readPoolTables(data, body); },
  };
  return readReply(kReaders, bytes, size);
}
