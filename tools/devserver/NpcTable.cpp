#include "devserver/NpcTable.h"

#include <map>

#include "core/protocols/DataUtils.h"
#include "town/NpcData.h"

namespace devserver {

namespace {

using town::NpcData;

// NPC 1, the village head, gives the first two quests and starts the family services; NPC 2,
// the merchant, keeps shop 1 and takes gift codes.
const std::map<int, std::vector<NpcTable::Event>>& table() {
  static const std::map<int, std::vector<NpcTable::Event>> npcs{
      {1,
       {{1, NpcData::EVENT_QUEST, NpcData::NPC_EVENT_STATUS_NOT_ACCEPT, "初入江湖"},
        {2, NpcData::EVENT_QUEST, NpcData::NPC_EVENT_STATUS_NOT_ACCEPT, "小试身手"},
        {1, NpcData::EVENT_FAMILY_SIGN, 0, "家族报名"},
        {2, NpcData::EVENT_FAMILY_WAR_SCENE, 0, "进入家族战场"},
        {3, NpcData::EVENT_FAMILY_WAR_GUESS, 0, "家族战竞猜"}}},
      {2,
       {{1, NpcData::EVENT_SHOP, 0, "杂货铺"},
        {0, NpcData::EVENT_STORAGE, 0, "仓库"},
        {0, NpcData::EVENT_NEWPLAYERKEY, 0, "礼品兑换"}}},
  };
  return npcs;
}

}  // namespace

const std::vector<NpcTable::Event>& NpcTable::events(int npcId) {
  static const std::vector<Event> kNone;
  const auto found = table().find(npcId);
  return found == table().end() ? kNone : found->second;
}

std::optional<std::vector<NpcTable::Good>> NpcTable::goods(int npcId, int shopId) {
  if (npcId != 2 || shopId != 1) return std::nullopt;
  return std::vector<Good>{{12010001, 20, 1}, {12040001, 50, 1}, {10010001, 300, 1}};
}

platform::ByteArray NpcTable::eventList(int npcId) {
  const std::vector<Event>& list = events(npcId);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(npcId);
  body.writeInt(0);  // no dialog tip
  body.writeByte(static_cast<int>(list.size()));
  for (const Event& event : list) {
    body.writeInt(event.id);
    body.writeByte(event.kind);
    body.writeByte(event.status);
    const std::string name =
        core::DataUtils::transStrToByteArray(event.name, NpcData::EVENT_NAME_SIZE);
    body.writeBytes(name.data(), name.size());
  }
  return body;
}

platform::ByteArray NpcTable::shopContents(int npcId, int shopId, const std::vector<Good>& goods) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(npcId);
  body.writeInt(shopId);
  body.writeByte(0);  // coins
  body.writeInt(static_cast<std::int32_t>(goods.size()));
  for (const Good& good : goods) {
    body.writeInt(good.tableId);
    body.writeInt(good.price);
    body.writeInt(good.count);
    body.writeInt(0);  // no research state
    for (int i = 0; i < NpcData::CONDITION_COUNT; ++i) {
      body.writeInt(-1);  // no condition
      body.writeInt(0);
    }
  }
  return body;
}

int NpcTable::redeem(const std::string& code, std::set<std::string>& used) {
  if (code != GIFT_CODE) return CODE_UNKNOWN;
  return used.insert(code).second ? CODE_REDEEMED : CODE_USED;
}

}  // namespace devserver
