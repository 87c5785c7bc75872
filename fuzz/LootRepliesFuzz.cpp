#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ConfigInput.h"
#include "ReplyReaders.h"
#include "loot/DragonAttackType.h"
#include "loot/DragonCavesType.h"
#include "loot/DragonData.h"

namespace {

// Everything the dragon windows read of the model after a push.
void readDragon(loot::DragonData& dragon) {
  for (const auto& cave : dragon.caveList()) {
    cave->tipStr();
    cave->isHurted();
    cave->getDragonName(cave->state);
    for (const auto& attack : cave->attackList()) attack->tipStr();
  }
  dragon.kingCaveInfo()->isHurted();
  dragon.getDropMsg(true);
  dragon.getDropMsg(false, true);
  dragon.getNewDropList();
}

// The rest of the input as the game configuration: the cave and attack rows.
void readTables(core::Data& data, platform::ByteArray& body) {
  const std::vector<std::uint8_t> bytes = body.readBytes(body.bytesAvailable());
  if (!useAsGameConfig(bytes.data(), bytes.size())) return;
  loot::DragonCavesType::init();
  loot::DragonAttackType::init();
  loot::DragonCaveInfo cave(1, &data);
  for (int state = -1; state <= 3; ++state) {
    cave.state = state;
    cave.hp = state * 1000;
    cave.tipStr();
    cave.openConfirm();
    cave.isHurted();
  }
  readDragon(*data.dragon());
}

template <bool (loot::DragonData::*reader)(platform::ByteArray&)>
void push(core::Data& data, platform::ByteArray& body) {
  const auto dragon = data.dragon();
  ((*dragon).*reader)(body);
  readDragon(*dragon);
}

}  // namespace

// The dragon model's raw readers, picked by the first byte: the pushes 791 to 796, and the
// cave and attack configuration readers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::array<ReplyReader, 7> kReaders{
      &push<&loot::DragonData::operResult>,     &push<&loot::DragonData::fightResult>,
      &push<&loot::DragonData::updateDropMsg>,  &push<&loot::DragonData::updateCaveList>,
      &push<&loot::DragonData::updateDropList>, &push<&loot::DragonData::updateKingHp>,
      &readTables,
  };
  return readReply(kReaders, bytes, size);
}
