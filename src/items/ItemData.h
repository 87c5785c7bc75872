#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "items/ItemBase.h"
#include "platform/core/declarations.h"

namespace items {

// The item containers of the run, their queries and slot prices, and the parsers of the item
// messages. Containers hold logic ids of registered items; the server decides every change.
class ItemData : public core::SubData {
 public:
  // The player table's item replies, bound after the player's own.
  static void bindPlayerReplies(core::Data& data);
  static constexpr int EM_ITEM_CONTAINER_BAG = 0;
  static constexpr int EM_ITEM_CONTAINER_QUEST = 1;
  static constexpr int EM_ITEM_CONTAINER_EQUIP = 2;
  static constexpr int EM_ITEM_CONTAINER_STORAGE = 3;
  static constexpr int EM_ITEM_CONTAINER_MINGHUN = 4;
  static constexpr int EM_ITEM_CONTAINER_MINGPAI = 5;
  static constexpr int CONTAINER_OTHER_EQUIP = 6;
  static constexpr int CONTAINER_SHOP = 7;
  static constexpr int CONTAINER_CARDROOOM = 8;
  static constexpr int CONTAINER_SHOP_REC = 9;
  static constexpr int LIST_TYPE = 10;

  static constexpr int SHOP_ITEM_SIZE = 30;
  static constexpr int SHOP_REC_ITEM_SIZE = 30;
  static constexpr int BOX_PRICE = 2;
  static constexpr int PACK_INIT_SIZE = 100;
  static constexpr int WARE_INIT_SIZE = 39;
  static constexpr int MINGHUN_INIT_SIZE = 15;
  // The most slots a container may have: a slot byte addresses 0 to 127.
  static constexpr int MAX_CONTAINER_SIZE = 128;

  static constexpr int UPDATE_FLAG = 2;
  static constexpr int ITEM_DATA_BIND = 1;
  static constexpr int ITEM_DATA_COMMON_DATA_COUNT = 2;
  static constexpr int EQUIP_DATA_RUNE = 3;
  static constexpr int MINGHUN_DATA_LEVEL = 2;

  static constexpr const char* GUID_INVALID = "ffffffffffffffff";

  struct GainNotice {
    std::string name;
    std::string icon;
    int num = 0;
    std::string color;
  };

  // --- Containers (the run's, whichever sub-data object asks)
  // Places the item when the slot lies inside the container, destroying the slot's item when
  // destroy is set (never the item itself); false when it cannot be placed.
  static bool addItem(int container, const ItemPtr& item, int slot, bool destroy);
  static void delItem(int container, int slot, bool destroy);
  static void ClearVector(int container);
  static ItemPtr getItem(int container, int slot);
  static ItemPtr getItemByGUID(const std::string& guid);
  static int GetItemNumByContiner(int container);
  static int getAvailableCount(int container);
  static int getFirstNullGrid(int container);
  static int GetItemNumByTableID(int container, int tableId);
  static std::vector<ItemPtr> GetItemListByContiner(int container);
  static int getPacketItemByTableid(int tableId);
  // Ingots to open the slots from the container's size up to lastIndex.
  static int getOpenBoxCost(int container, int lastIndex);
  // Ingots to open the slots from size up to lastIndex of a container of that kind.
  static int openBoxCost(int container, int size, int lastIndex);
  // The slot count of a container; 0 for one without slots.
  static int sizeOf(int container);
  // Resizes the bag, the warehouse or the soul bag; items in slots cut off are destroyed.
  // A size below 0 or above MAX_CONTAINER_SIZE is refused.
  static void updataVectorSize(int container, int size);
  static void onMingHunUpGrade(std::function<void(const ItemPtr&)> callback);
  // The inspected player's equipment by slot of the equipment container.
  static std::array<ItemPtr, 10>& OtherPlayerEquipList();
  // The gains to announce, oldest first; the scene view empties it.
  static std::vector<GainNotice>& ItemGetList();

  // --- Message parsers; each takes a raw body and reads all of it before changing anything.
  void newItem(platform::ByteArray& body);
  void UpdateItem(platform::ByteArray& body);
  void delItem(platform::ByteArray& body);
  void SwapItem(platform::ByteArray& body);
  void ItemPostionChange(platform::ByteArray& body);
  void SortItem(platform::ByteArray& body);
  void Repurchase(platform::ByteArray& body);

  // Sells a held item to the shop that is open, named by its NPC and shop ids (an NPC, the
  // family or the exchange shop): its slot, GUID and count. Whether the request went out.
  bool sellItem(const ItemPtr& item, int npcId, int shopId);
};

}  // namespace items
