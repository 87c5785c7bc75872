#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace items {
class ItemBase;
}

namespace town {

// The NPC services' model: the events of the NPC talked to, the shop opened last (its goods
// are items of the shop container) and the last gift-code result.
class NpcData : public core::SubData {
 public:
  // The player table's active-value shop, read by the shop reader, and the NPC table's
  // family operation, which moves the own player to the family war scene.
  static void bindPlayerReplies(core::Data& data);
  // --- Event kinds
  static constexpr int EVENT_INVALID = -1;
  static constexpr int EVENT_QUEST = 0;
  static constexpr int EVENT_SHOP = 1;
  static constexpr int EVENT_RANDOM_SHOP = 2;
  static constexpr int EVENT_STORAGE = 3;
  static constexpr int EVENT_TRANSFER = 4;
  static constexpr int EVENT_MINGPAI = 5;
  static constexpr int EVENT_NEWPLAYERKEY = 6;
  static constexpr int EVENT_PETRECRUIT = 7;
  static constexpr int EVENT_FAMILY_SIGN = 8;
  static constexpr int EVENT_FAMILY_WAR_SCENE = 9;
  static constexpr int EVENT_FAMILY_GUARD_LEVEL_UP = 10;
  static constexpr int EVENT_FAMILY_INCENSE = 11;
  static constexpr int EVENT_FAMILY_WAR_GUESS = 12;
  // The number of kinds and of event slots.
  static constexpr int EVENT_MAX_NUM = 13;

  // --- Statuses of quest events (4, done and handed in, is the quest state's)
  static constexpr int NPC_EVENT_STATUS_INVALID = -1;
  static constexpr int NPC_EVENT_STATUS_NOT_ACCEPT = 0;
  static constexpr int NPC_EVENT_STATUS_NOT_COMPLETE = 1;
  static constexpr int NPC_EVENT_STATUS_NOT_SUBMIT = 2;
  static constexpr int NPC_EVENT_STATUS_FAIL = 3;

  // --- Gift-code results
  static constexpr int EM_CARD_EXCHANGE_SUCCESS = 1;
  static constexpr int EM_CARD_HASEXCHANGED = 2;
  static constexpr int EM_CARD_NOTEXIST = 3;
  static constexpr int EM_CARD_EXCHANGE_BAGFULL = 4;

  static constexpr int SHOP_ITEM_SIZE = 30;
  static constexpr int SHOP_REC_ITEM_SIZE = 30;
  static constexpr int CONDITION_COUNT = 5;
  // The bytes of an event's name on the wire.
  static constexpr std::size_t EVENT_NAME_SIZE = 32;

  struct Event {
    std::int32_t Id = 0;  // quest id, shop id or the service's id
    int EventType = EVENT_INVALID;
    int EventStatus = NPC_EVENT_STATUS_INVALID;
    // HTML: the escaped name, for a quest with its coloured status label.
    std::string EventName;
    int level = 4;  // the display rank getNpcEventList gave it, 1 first
  };
  using EventPtr = std::shared_ptr<Event>;

  // --- Reply parsers (raw, from the start); a body that ends early changes nothing.
  // 132: NPC id, a dropped tip id, int8 count, then per event its id, int8 kind, int8 status
  // and 32-byte name. Events past the 13 slots are read and dropped.
  void ShowEventList(platform::ByteArray& body);
  // 134: NPC id, shop id, int8 money kind, count, then 56 bytes per good: table id, price,
  // count, research state and five conditions. Three records bind the reply, so a frame
  // already read (same serial) is skipped; goods past the 30 slots are read and dropped, while
  // ShopItemMount keeps the reply's count.
  void OpenShop(platform::ByteArray& body, std::uint64_t serial);
  // 1062: the gift-code result.
  void HandleKey(platform::ByteArray& body);

  // The filled slots ranked: quests complete (1), acceptable (2), accepted (3), then the rest
  // (4) in slot order. One list, rebuilt by each call.
  const std::vector<EventPtr>& getNpcEventList();
  // A quest event is acceptable or complete and not handed in.
  bool hasQuestToDO() const;
  // Null outside 0..12 and for an empty slot.
  EventPtr getNpcEvent(int index) const;
  // The name with the label of a quest status, as the event list shows it.
  static std::string questName(const std::string& name, int status);

  // The goods of the shop and of the buy-back list, by slot.
  static std::shared_ptr<items::ItemBase> getItem(int pos);
  static std::shared_ptr<items::ItemBase> getRecycleItem(int pos);

  std::int32_t _npcId = -1;
  std::int32_t _shopId = -1;
  // The shop's currency kind (ShopEnum).
  std::int32_t _shopSaleType = 0;
  std::int32_t ShopItemMount = 0;
  std::int32_t keyCodeResult = 0;

 private:
  std::array<EventPtr, EVENT_MAX_NUM> m_events;
  std::vector<EventPtr> m_ranked;
  std::uint64_t m_shopSerial = 0;
};

}  // namespace town
