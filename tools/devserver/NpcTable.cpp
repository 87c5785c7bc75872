/*
 * Works out what an NPC offers a role and writes the little-endian reply bodies for it. The events
 * method puts quest entries, derived from the role's stored quests, ahead of the fixed services
 * that the war phase lets through, and eventList serializes such a list; goods and shopContents do
 * the same for shops. The quests, the war phase and the set of used codes come from the caller, so
 * the code here keeps no state of a role.
 */
#include "devserver/NpcTable.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "core/protocols/DataUtils.h"
#include "devserver/FamilyWarStore.h"
#include "town/NpcData.h"

namespace devserver {

namespace {

using town::NpcData;

// The services: NPC 1, the village head, starts the family sign-up, the war scene and the war's
// bets (each in its phases); NPC 2, the merchant, keeps shop 1 and takes gift codes; NPC 4, the
// zoo's keeper, recruits pets and offers the family incense and the family guardian. The NPC's
// quests come before them.
const std::map<int, std::vector<NpcTable::Event>>& services() {
  // Built on the first call and shared from then on, so the iterators that events takes from it
  // stay valid.
  static const std::map<int, std::vector<NpcTable::Event>> npcs{
      {1,
       {{1, NpcData::EVENT_FAMILY_SIGN, 0, "家族报名"},
        {2, NpcData::EVENT_FAMILY_WAR_SCENE, 0, "进入家族战场"},
        {3, NpcData::EVENT_FAMILY_WAR_GUESS, 0, "家族战竞猜"}}},
      {2,
       {{1, NpcData::EVENT_SHOP, 0, "杂货铺"},
        {0, NpcData::EVENT_STORAGE, 0, "仓库"},
        {0, NpcData::EVENT_NEWPLAYERKEY, 0, "礼品兑换"}}},
      {4,
       {{0, NpcData::EVENT_PETRECRUIT, 0, "宠物招募"},
        {1, NpcData::EVENT_FAMILY_INCENSE, 0, "家族上香"},
        {2, NpcData::EVENT_FAMILY_GUARD_LEVEL_UP, 0, "守护神兽"}}},
  };
  return npcs;
}

// Only the three family war kinds depend on the phase. A new service is offered at all times
// unless it gets a case here.
bool offeredIn(const NpcTable::Event& event, int warPhase) {
  switch (event.kind) {
    case NpcData::EVENT_FAMILY_SIGN:
      return warPhase == FamilyWarStore::SIGN_PHASE;
    case NpcData::EVENT_FAMILY_WAR_SCENE:
      return FamilyWarStore::isFighting(warPhase);
    case NpcData::EVENT_FAMILY_WAR_GUESS:
      return warPhase != FamilyWarStore::SIGN_PHASE;
    default:
      return true;
  }
}

// The pointer leads into the caller's vector and is good only while that vector is unchanged.
const StoredQuest* storedOf(const std::vector<StoredQuest>& quests, int questId) {
  const auto found = std::find_if(quests.begin(), quests.end(),
                                  [questId](const StoredQuest& q) { return q.questId == questId; });
  return found == quests.end() ? nullptr : &*found;
}

// The status of a quest of the chain at the NPC; none when the NPC has nothing to say of it.
std::optional<int> questStatus(int npcId, const QuestStore::Rule& rule,
                               const std::vector<StoredQuest>& quests) {
  const StoredQuest* stored = storedOf(quests, rule.id);
  if (stored && stored->status == QuestStore::ACCEPTED) {
    // The taker is tested before the giver, so an NPC that is both shows the accepted quest as
    // ready to hand in and not as under way.
    if (rule.takerNpc == npcId) return NpcData::NPC_EVENT_STATUS_NOT_SUBMIT;
    if (rule.giverNpc == npcId) return NpcData::NPC_EVENT_STATUS_NOT_COMPLETE;
    return std::nullopt;
  }
  const StoredQuest* before = storedOf(quests, rule.preTaskId);
  // A preTaskId of -1 marks a quest with none before it. Otherwise the earlier quest must be
  // stored as DONE; one the role never took has no entry and keeps this quest closed.
  const bool opened = rule.preTaskId == -1 || (before && before->status == QuestStore::DONE);
  // A quest without an entry has its full count left. With timesPerDay 3, a finishTimes of 2 still
  // allows another round and 3 does not.
  const bool countLeft = !stored || stored->finishTimes < rule.timesPerDay;
  if (rule.giverNpc == npcId && opened && countLeft) return NpcData::NPC_EVENT_STATUS_NOT_ACCEPT;
  return std::nullopt;
}

}  // namespace

std::vector<NpcTable::Event> NpcTable::events(int npcId, const std::vector<StoredQuest>& quests,
                                              int warPhase) {
  const auto offered = services().find(npcId);
  // An NPC without services returns here, before the quest rules are looked at, so a quest giver
  // or taker needs an entry in services() to show its quests.
  if (offered == services().end()) return {};
  std::vector<Event> list;
  for (const QuestStore::Rule& rule : QuestStore::rules()) {
    if (const auto status = questStatus(npcId, rule, quests)) {
      // The event keeps only a pointer to the name, so the rule's text has to outlive the list.
      list.push_back({rule.id, NpcData::EVENT_QUEST, *status, rule.name});
    }
  }
  std::copy_if(offered->second.begin(), offered->second.end(), std::back_inserter(list),
               [warPhase](const Event& event) { return offeredIn(event, warPhase); });
  return list;
}

// The price belongs to the shop and not to the item: 12010001 costs 100 in the family shop and 20
// in the bag's shop. An unknown pair gives nullopt rather than an empty list, so a caller can tell
// the two apart.
std::optional<std::vector<NpcTable::Good>> NpcTable::goods(int npcId, int shopId) {
  if (npcId == NO_NPC && shopId == FAMILY_SHOP) {
    return std::vector<Good>{{12010001, 100, 1}, {12040001, 300, 1}};
  }
  if (npcId == NO_NPC && shopId == ACTIVE_SHOP) {
    return std::vector<Good>{{12040001, 100, 1},
                             {12010001, 20, 1},
                             {12040002, 300, 1},
                             {10010001, 500, 1},
                             {10020001, 800, 1}};
  }
  if (npcId == BAG_NPC && shopId == BAG_SHOP) {
    return std::vector<Good>{{12010001, 20, 1}, {12040001, 50, 1}};
  }
  if (npcId == NO_NPC) return std::nullopt;
  if (npcId != 2 || shopId != 1) return std::nullopt;
  return std::vector<Good>{{12010001, 20, 1}, {12040001, 50, 1}, {10010001, 300, 1}};
}

platform::ByteArray NpcTable::eventList(int npcId, const std::vector<Event>& list) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(npcId);
  body.writeInt(0);  // no dialog tip
  // The count takes one byte, which can express at most 255 events; shopContents writes its count
  // as an int.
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

platform::ByteArray NpcTable::shopContents(int npcId, int shopId, const std::vector<Good>& goods,
                                           int moneyKind) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(npcId);
  body.writeInt(shopId);
  body.writeByte(moneyKind);
  body.writeInt(static_cast<std::int32_t>(goods.size()));
  for (const Good& good : goods) {
    body.writeInt(good.tableId);
    body.writeInt(good.price);
    body.writeInt(good.count);
    body.writeInt(good.develop);
    // The condition slots are written even though the goods have none, so each good takes the same
    // number of ints: four, plus two for each slot.
    for (int i = 0; i < NpcData::CONDITION_COUNT; ++i) {
      body.writeInt(-1);  // no condition
      body.writeInt(0);
    }
  }
  return body;
}

// The comparison is exact, including case, and an unknown code is not remembered. For GIFT_CODE,
// insert reports whether it was new: the first call with a set returns 1 and the next returns 2.
// How far "once" reaches depends on whose set the caller passes.
int NpcTable::redeem(const std::string& code, std::set<std::string>& used) {
  if (code != GIFT_CODE) return CODE_UNKNOWN;
  return used.insert(code).second ? CODE_REDEEMED : CODE_USED;
}

}  // namespace devserver
