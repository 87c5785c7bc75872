#include "town/NpcData.h"

#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"

namespace town {

namespace {

// The bytes of one good on the wire: four int32 and five pairs of int32.
constexpr std::size_t kGoodSize = 4 * 4 + NpcData::CONDITION_COUNT * 8;

}  // namespace

void NpcData::OpenShop(platform::ByteArray& body, std::uint64_t serial) {
  if (serial != 0 && serial == m_shopSerial) return;
  m_shopSerial = serial;
  const std::int32_t npcId = body.readInt();
  const std::int32_t shopId = body.readInt();
  const std::int32_t saleType = body.readByte();
  const std::int32_t count = body.readInt();
  // The count is checked against the bytes there before anything is reserved for it.
  if (count < 0 || static_cast<std::size_t>(count) > body.bytesAvailable() / kGoodSize) {
    throw platform::EndOfDataError();
  }
  std::vector<Good> read(static_cast<std::size_t>(count));
  for (Good& good : read) {
    good.tableId = body.readInt();
    good.price = body.readInt();
    good.num = body.readInt();
    good.develop = body.readInt();
    for (int i = 0; i < CONDITION_COUNT; ++i) {
      const Condition condition{body.readInt(), body.readInt()};
      if (condition.label != -1) good.conditions.push_back(condition);
    }
  }
  _npcId = npcId;
  _shopId = shopId;
  _shopSaleType = saleType;
  goods = std::move(read);
  ShopItemMount = count;
}

}  // namespace town

namespace core {

std::shared_ptr<town::NpcData> Data::npc() { return createObject<town::NpcData>(); }

}  // namespace core
