#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ConfigInput.h"
#include "ReplyReaders.h"
#include "loot/ChessData.h"
#include "loot/ChessType.h"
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

// Everything the board window reads of the model after a reply.
void readChess(loot::ChessData& chess) {
  for (const auto& square : chess.chessList()) {
    square->icon();
    square->tip();
    square->isRestpoint();
  }
  chess.currPos();
  chess.getDropMsg();
}

template <bool (loot::ChessData::*reader)(platform::ByteArray&)>
void reply(core::Data& data, platform::ByteArray& body) {
  const auto chess = data.chess();
  ((*chess).*reader)(body);
  readChess(*chess);
}

// The rest of the input as a layer map file.
void readMap(core::Data&, platform::ByteArray& body) {
  const std::vector<std::uint8_t> bytes = body.readBytes(body.bytesAvailable());
  loot::ChessData::parseMap(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

// The dragon model's raw readers, picked by the first byte: the pushes 791 to 796, and the
// cave and attack configuration readers; the board model's replies 451, 453, 455 and 457, and
// the layer map file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::array<ReplyReader, 12> kReaders{
      &push<&loot::DragonData::operResult>,     &push<&loot::DragonData::fightResult>,
      &push<&loot::DragonData::updateDropMsg>,  &push<&loot::DragonData::updateCaveList>,
      &push<&loot::DragonData::updateDropList>, &push<&loot::DragonData::updateKingHp>,
      &readTables,
      &reply<&loot::ChessData::updateInfos>,    &reply<&loot::ChessData::updateRandomResult>,
      &reply<&loot::ChessData::updateMoveResult>, &reply<&loot::ChessData::updateActionPoint>,
      &readMap,
  };
  return readReply(kReaders, bytes, size);
}
