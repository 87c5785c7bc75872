/*
 * Keeps the client's item containers and applies the server's item messages to them. A container
 * is a row of slots holding logic ids, while the items themselves live in ItemBase's registry, so
 * a slot and its item's recorded place must be changed together; addItem and delItem do this for
 * the rest of the code. Message handlers read the whole body first, then change slots, so a
 * message that ends early leaves the containers as they were. Equipment of other players is kept
 * apart, as unregistered items in its own list.
 */
#include "items/ItemData.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "challenge/SaoDangData.h"
#include "challenge/tower/TowerExtView.h"
#include "core/mvc/window/View.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "items/ItemEquip.h"
#include "items/ItemMingHun.h"
#include "platform/core/ByteArray.h"
#include "town/Mod_Npc.h"

namespace items {

namespace {

// Slot look-ups pass this value straight to ItemBase::GetItem, so no item may be registered under
// it.
constexpr int kEmpty = -1;
// Containers whose items are the player's own: the by-GUID look-ups of the messages search
// only these, never an item shown elsewhere (a chat link) with the same GUID.
constexpr int kOwnContainers[] = {
    ItemData::EM_ITEM_CONTAINER_BAG, ItemData::EM_ITEM_CONTAINER_QUEST,
    ItemData::EM_ITEM_CONTAINER_EQUIP, ItemData::EM_ITEM_CONTAINER_STORAGE,
    ItemData::EM_ITEM_CONTAINER_MINGHUN};

// A container number that is within range but was not set up keeps exists at false and is treated
// like an unknown one.
struct Container {
  bool exists = false;
  std::vector<int> slots;  // logic ids; kEmpty for none
};

struct ItemDataState {
  ItemDataState() {
    const std::pair<int, int> sizes[] = {
        {ItemData::EM_ITEM_CONTAINER_BAG, ItemData::PACK_INIT_SIZE},
        {ItemData::EM_ITEM_CONTAINER_QUEST, 10},
        {ItemData::EM_ITEM_CONTAINER_EQUIP, 10},
        {ItemData::EM_ITEM_CONTAINER_STORAGE, 18},
        {ItemData::EM_ITEM_CONTAINER_MINGHUN, ItemData::MINGHUN_INIT_SIZE},
        {ItemData::CONTAINER_OTHER_EQUIP, 10},
        {ItemData::CONTAINER_SHOP, ItemData::SHOP_ITEM_SIZE},
        {ItemData::CONTAINER_SHOP_REC, ItemData::SHOP_REC_ITEM_SIZE},
    };
    // The numbers index the array unchecked, so each must lie below LIST_TYPE. These are starting
    // sizes: updataVectorSize can later change the bag, the storage and the soul-item container.
    for (const auto& [number, size] : sizes) {
      containers[static_cast<std::size_t>(number)] = {
          true, std::vector<int>(static_cast<std::size_t>(size), kEmpty)};
    }
  }
  std::array<Container, ItemData::LIST_TYPE> containers;
  std::array<ItemPtr, 10> otherPlayerEquip;
  std::vector<ItemData::GainNotice> gains;
  std::function<void(const ItemPtr&)> onMingHunUpGrade;
};

ItemDataState& state() { return core::RunContext::current().get<ItemDataState>(); }

// Null means an unknown container. The pointer leads into the shared state, so writing through it
// changes the container itself.
std::vector<int>* slotsOf(int container) {
  if (container < 0 || container >= ItemData::LIST_TYPE) return nullptr;
  Container& found = state().containers[static_cast<std::size_t>(container)];
  return found.exists ? &found.slots : nullptr;
}

bool inside(const std::vector<int>& slots, int slot) {
  return slot >= 0 && static_cast<std::size_t>(slot) < slots.size();
}

// The container's own item with that GUID.
ItemPtr ownByGuid(const std::string& guid) {
  for (const int container : kOwnContainers) {
    // The dereference relies on ItemDataState having set up each container in kOwnContainers; a
    // number added there needs a size entry too.
    for (const int id : *slotsOf(container)) {
      if (ItemPtr item = ItemBase::GetItem(id); item && item->guid() == guid) return item;
    }
  }
  return nullptr;
}

// The item at the slot when it has that GUID, else the own item with that GUID.
ItemPtr atOrByGuid(int container, int slot, const std::string& guid) {
  // The slot is tried first as a shortcut; the GUID decides, so an item that has moved on the
  // client is still found.
  if (ItemPtr item = ItemData::getItem(container, slot); item && item->guid() == guid) return item;
  return ownByGuid(guid);
}

// Empties the slot the item stands in, when that slot still holds it.
void leaveSlot(const ItemPtr& item) {
  // An item that was never placed has container and slot -1; getItem then gives null and nothing
  // is emptied. The item stays registered, ready to be placed again.
  if (ItemData::getItem(item->vectorType(), item->vectorPos()) == item) {
    ItemData::delItem(item->vectorType(), item->vectorPos(), false);
  }
}

// Places an item just made for a message; one that cannot be placed is destroyed.
void placeNew(int container, const ItemPtr& item, int slot, const std::string& owner) {
  if (!ItemData::addItem(container, item, slot, true)) {
    ItemBase::DestroyItem(item);
    return;
  }
  item->ownerGuid(owner);
}

std::string ownGuid(core::Data* data) { return data != nullptr ? data->player()->playerId : ""; }

// Gains are announced only for the bag and while no sweep or tower climb runs.
bool announcesGains(core::Data* data, int container) {
  if (container != ItemData::EM_ITEM_CONTAINER_BAG) return false;
  // Without a data object, or without a view below, there is no running activity to ask about, so
  // gains are announced.
  if (data == nullptr) return true;
  const auto sweep = data->saoDang();
  if (sweep->isSaoDanging || sweep->isHeroSaoDanging) return false;
  return data->view() == nullptr || !data->view()->towerExt()->autoState();
}

void announce(const ItemPtr& item, int num) {
  state().gains.push_back({item->name(), item->icon(), num, item->color()});
}

// One parsed item of a message, held until the whole body has been read and the containers may
// change.
struct Entry {
  int slot = 0;
  int price = 0;  // the buy-back list's
  int tableId = 0;
  ItemBase::Record record;
};

// One entry's record; an item class without items ends the message, as its length is unknown.
ItemBase::Record readRecord(int tableId, platform::ByteArray& body) {
  // The table id decides the class and the class decides the record's layout, so the id has to be
  // read before the record.
  std::optional<ItemBase::Record> record =
      ItemBase::readRecord(ItemBase::getItemClass(tableId), body);
  if (!record) throw platform::EndOfDataError();
  return std::move(*record);
}

// count × {int8 slot, int32 table id, item record}.
std::vector<Entry> readSlotEntries(platform::ByteArray& body) {
  // A count of zero or below gives an empty list.
  const int count = body.readByte();
  std::vector<Entry> entries;
  for (int i = 0; i < count; ++i) {
    Entry entry;
    entry.slot = body.readByte();
    entry.tableId = body.readInt();
    entry.record = readRecord(entry.tableId, body);
    entries.push_back(std::move(entry));
  }
  return entries;
}

ItemPtr create(const Entry& entry, bool registered) {
  // The result is not null here: readRecord has already ended the message for a class without
  // items.
  ItemPtr item = ItemBase::CreateItem(entry.tableId, registered);
  item->applyRecord(entry.record);
  return item;
}

}  // namespace

// Puts the item in a slot and records that place on the item. It does not empty the slot the item
// came from, so a move must call leaveSlot first. On an unknown container, a null item or a slot
// out of range it returns false and changes nothing.
bool ItemData::addItem(int container, const ItemPtr& item, int slot, bool destroy) {
  std::vector<int>* slots = slotsOf(container);
  if (slots == nullptr || !item || !inside(*slots, slot)) return false;
  int& held = (*slots)[static_cast<std::size_t>(slot)];
  // The id comparison keeps an item that is put again into its own slot from being destroyed.
  if (destroy && held != item->id()) ItemBase::DestroyItem(ItemBase::GetItem(held));
  item->place(container, slot);
  held = item->id();
  return true;
}

// With destroy false the slot is emptied but the item stays registered, which moves between slots
// depend on.
void ItemData::delItem(int container, int slot, bool destroy) {
  std::vector<int>* slots = slotsOf(container);
  if (slots == nullptr || !inside(*slots, slot)) return;
  int& held = (*slots)[static_cast<std::size_t>(slot)];
  if (destroy) ItemBase::DestroyItem(ItemBase::GetItem(held));
  held = kEmpty;
}

// Destroys the items but keeps the number of slots.
void ItemData::ClearVector(int container) {
  for (int slot = 0; slot < sizeOf(container); ++slot) delItem(container, slot, true);
}

// Null covers an unknown container, a slot out of range, an empty slot and an id whose item has
// left the registry.
ItemPtr ItemData::getItem(int container, int slot) {
  const std::vector<int>* slots = slotsOf(container);
  if (slots == nullptr || !inside(*slots, slot)) return nullptr;
  return ItemBase::GetItem((*slots)[static_cast<std::size_t>(slot)]);
}

// Searches the whole registry, so it can return a shop or buy-back item; ownByGuid is the search
// limited to the player's own containers.
ItemPtr ItemData::getItemByGUID(const std::string& guid) { return ItemBase::GetItemByGUID(guid); }

// Counts occupied slots, not pieces: a stack of 20 counts as 1.
int ItemData::GetItemNumByContiner(int container) {
  return static_cast<int>(GetItemListByContiner(container).size());
}

int ItemData::getAvailableCount(int container) {
  return sizeOf(container) - GetItemNumByContiner(container);
}

// Gives the lowest free slot, or -1 for a full or unknown container.
int ItemData::getFirstNullGrid(int container) {
  for (int slot = 0; slot < sizeOf(container); ++slot) {
    if (!getItem(container, slot)) return slot;
  }
  return -1;
}

int ItemData::GetItemNumByTableID(int container, int tableId) {
  int sum = 0;
  for (const ItemPtr& item : GetItemListByContiner(container)) {
    // Adds up stack counts: stacks of 20 and 5 with the same table id give 25.
    if (item->tableId() == tableId) sum += item->num();
  }
  return sum;
}

// Items come in slot order with empty slots skipped, so a position in this list is not a slot
// number.
std::vector<ItemPtr> ItemData::GetItemListByContiner(int container) {
  std::vector<ItemPtr> list;
  for (int slot = 0; slot < sizeOf(container); ++slot) {
    if (ItemPtr item = getItem(container, slot)) list.push_back(std::move(item));
  }
  return list;
}

int ItemData::getPacketItemByTableid(int tableId) {
  for (int slot = 0; slot < sizeOf(EM_ITEM_CONTAINER_BAG); ++slot) {
    const ItemPtr item = getItem(EM_ITEM_CONTAINER_BAG, slot);
    if (item && item->tableId() == tableId) return slot;
  }
  return -1;
}

int ItemData::getOpenBoxCost(int container, int lastIndex) {
  return openBoxCost(container, sizeOf(container), lastIndex);
}

int ItemData::openBoxCost(int container, int size, int lastIndex) {
  // Slots up to the threshold were free at the start; a warehouse of 18 opens 18 to 38 free.
  int threshold = 0;
  switch (container) {
    case EM_ITEM_CONTAINER_BAG:
      threshold = PACK_INIT_SIZE - 1;
      break;
    case EM_ITEM_CONTAINER_STORAGE:
      threshold = WARE_INIT_SIZE - 1;
      break;
    case EM_ITEM_CONTAINER_MINGHUN:
      threshold = MINGHUN_INIT_SIZE - 1;
      break;
    default:
      return 0;
  }
  int price = 0;
  // Each slot costs one BOX_PRICE more than the one before: the first three slots past the
  // threshold cost 1 + 2 + 3 = 6 times BOX_PRICE together. A lastIndex below size opens nothing
  // and costs 0.
  for (int i = size; i <= lastIndex; ++i) price += std::max(0, i - threshold) * BOX_PRICE;
  return price;
}

int ItemData::sizeOf(int container) {
  const std::vector<int>* slots = slotsOf(container);
  return slots == nullptr ? 0 : static_cast<int>(slots->size());
}

void ItemData::updataVectorSize(int container, int size) {
  if (container != EM_ITEM_CONTAINER_BAG && container != EM_ITEM_CONTAINER_STORAGE &&
      container != EM_ITEM_CONTAINER_MINGHUN) {
    return;
  }
  if (size < 0 || size > MAX_CONTAINER_SIZE) return;
  // Items in slots about to be cut off are destroyed first, or they would stay registered without
  // a slot. Shrinking from 8 to 5 destroys those in slots 5, 6 and 7.
  for (int slot = size; slot < sizeOf(container); ++slot) delItem(container, slot, true);
  slotsOf(container)->resize(static_cast<std::size_t>(size), kEmpty);
}

// Holds one callback; setting another replaces it, and an empty function turns the notice off.
void ItemData::onMingHunUpGrade(std::function<void(const ItemPtr&)> callback) {
  state().onMingHunUpGrade = std::move(callback);
}

std::array<ItemPtr, 10>& ItemData::OtherPlayerEquipList() { return state().otherPlayerEquip; }

std::vector<ItemData::GainNotice>& ItemData::ItemGetList() { return state().gains; }

// Adds the items of a message to a container, or to the other player's equipment list when the
// owner is a real GUID.
void ItemData::newItem(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  const std::string owner = readGuid(body);
  const int container = body.readByte();
  const int sizeFlag = body.readInt();
  // The size is in the body only when the flag is not 0; reading it regardless would shift the
  // entries that follow.
  const std::optional<int> size = sizeFlag != 0 ? std::optional(body.readInt()) : std::nullopt;
  const std::vector<Entry> entries = readSlotEntries(body);

  // Resizing comes before placing, because entries may name slots that exist only at the new size.
  if (size) updataVectorSize(container, *size);
  if (owner != GUID_INVALID) {
    auto& list = OtherPlayerEquipList();
    // An empty message clears the other player's list; otherwise just the slots it names are
    // replaced.
    if (entries.empty()) list.fill(nullptr);
    for (const Entry& entry : entries) {
      if (entry.slot < 0 || entry.slot >= static_cast<int>(list.size())) continue;
      // Left unregistered, so look-ups by logic id or GUID do not find another player's equipment,
      // and it lives as long as something holds its pointer.
      ItemPtr item = create(entry, false);
      item->ownerGuid(owner);
      list[static_cast<std::size_t>(entry.slot)] = std::move(item);
    }
    return;
  }
  // Flag 1 brings items without announcing them as gains; soul items are also left out below.
  const bool gains = sizeFlag != 1 && announcesGains(_data, container);
  const std::string self = ownGuid(_data);
  for (const Entry& entry : entries) {
    ItemPtr item = create(entry, true);
    if (gains && item->classType() != ItemBase::MINGHUN_ITEM) announce(item, item->num());
    placeNew(container, item, entry.slot, self);
  }
}

// Changes the binding or the value of one item. The flags tell which of the two fields the body
// carries, binding first.
void ItemData::UpdateItem(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  const int container = body.readByte();
  const std::string guid = readGuid(body);
  const int flags = body.readShort();
  // This field is not used, but it must be read to bring the buffer to the slot.
  body.readInt();
  const int slot = body.readByte();
  const int tip = body.readByte();
  const bool hasBind = (flags & (1 << ITEM_DATA_BIND)) != 0;
  const bool hasValue = (flags & (1 << ITEM_DATA_COMMON_DATA_COUNT)) != 0;
  const int bind = hasBind ? body.readUnsignedByte() : 0;
  const int value = hasValue ? body.readUnsignedByte() : 0;

  if (slot == -1) return;
  // The GUID wins over the slot; the slot is the fallback when no own item has that GUID.
  ItemPtr item = ownByGuid(guid);
  if (!item) item = getItem(container, slot);
  if (!item) return;
  if (hasBind) item->bind(bind);
  if (!hasValue) return;
  // The meaning of the value depends on the class: star level for equipment, soul level for soul
  // items, stack count for the rest.
  if (auto* equip = dynamic_cast<ItemEquip*>(item.get())) {
    equip->_startLevel = value;
  } else if (auto* soul = dynamic_cast<ItemMingHun*>(item.get())) {
    soul->level(value);
    if (state().onMingHunUpGrade) state().onMingHunUpGrade(item);
  } else {
    // The old count is taken before it is overwritten. Going from 5 to 8 with tip 0 announces a
    // gain of 3; a drop announces nothing.
    const int old = item->num();
    item->num(value);
    if (tip == 0 && value > old && announcesGains(_data, container)) announce(item, value - old);
  }
}

void ItemData::delItem(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  const int container = body.readByte();
  const int count = body.readByte();
  std::vector<std::pair<int, std::string>> entries;
  for (int i = 0; i < count; ++i) {
    const int slot = body.readByte();
    entries.emplace_back(slot, readGuid(body));
  }
  for (const auto& [slot, guid] : entries) {
    if (const ItemPtr item = atOrByGuid(container, slot, guid)) {
      // Uses the place recorded on the item, which can differ from the one in the message when the
      // item was found by GUID.
      delItem(item->vectorType(), item->vectorPos(), true);
    }
  }
}

void ItemData::SwapItem(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  const int from = body.readByte();
  const int fromSlot = body.readByte();
  const std::string firstGuid = readGuid(body);
  const int to = body.readByte();
  const int toSlot = body.readByte();
  const std::string secondGuid = readGuid(body);

  // Both items are looked up before either slot is emptied, since a look-up goes through the
  // slots.
  const ItemPtr first = atOrByGuid(from, fromSlot, firstGuid);
  const ItemPtr second = atOrByGuid(to, toSlot, secondGuid);
  // Each item leaves the slot it stood in, so a move onto an empty slot leaves no copy behind.
  if (first) leaveSlot(first);
  if (second) leaveSlot(second);
  // Both slots are empty by now. With one item in slot 2 and the other in slot 5, the first goes
  // to 5 and the second to 2; nothing is destroyed because both are kept.
  if (first) addItem(to, first, toSlot, false);
  if (second) addItem(from, second, fromSlot, false);
}

void ItemData::ItemPostionChange(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  const int from = body.readByte();
  const int fromSlot = body.readByte();
  const std::string guid = readGuid(body);
  const int to = body.readByte();
  const int toSlot = body.readByte();

  const ItemPtr item = atOrByGuid(from, fromSlot, guid);
  // A target outside every container changes nothing, so the item keeps its slot.
  if (!item || toSlot < 0 || toSlot >= sizeOf(to)) return;
  // This must come before addItem, which overwrites the recorded place that leaveSlot needs to
  // find the old slot.
  leaveSlot(item);
  // Unlike a swap, an item already standing on the target slot is destroyed.
  addItem(to, item, toSlot, true);
}

void ItemData::SortItem(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  const int container = body.readByte();
  const std::vector<Entry> entries = readSlotEntries(body);
  // Sorting rebuilds the container from the message. The old items go before the new ones are
  // made, so two registered items never share a GUID here; pointers kept from before the sort
  // refer to released items.
  ClearVector(container);
  const std::string self = ownGuid(_data);
  for (const Entry& entry : entries) placeNew(container, create(entry, true), entry.slot, self);
}

void ItemData::Repurchase(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  const int count = body.readByte();
  std::vector<Entry> entries;
  for (int i = 0; i < count; ++i) {
    Entry entry;
    entry.price = body.readInt();
    entry.tableId = body.readInt();
    entry.record = readRecord(entry.tableId, body);
    entries.push_back(std::move(entry));
  }
  ClearVector(CONTAINER_SHOP_REC);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    ItemPtr item = create(entries[i], true);
    item->ShopSaleValue(entries[i].price);
    // Entries carry no slot, so their position in the message becomes the slot. Those beyond the
    // container's size are destroyed by placeNew.
    placeNew(CONTAINER_SHOP_REC, item, static_cast<int>(i), GUID_INVALID);
  }
}

// Sends the request for the whole stack and leaves the container as it is. True means the call was
// sent, not that the sale went through.
bool ItemData::sellItem(const ItemPtr& item, int npcId, int shopId) {
  if (!item || _data == nullptr) return false;
  return _data->call(town::Mod_Npc::SellItem, {},
                     {npcId, shopId, item->vectorPos(), item->guid(), item->num()}) ==
         core::CallResult::Sent;
}

// Connects the replies to their handlers, whose names do not always match: UseItem is handled by
// UpdateItem and MoveItem by SwapItem.
void ItemData::bindPlayerReplies(core::Data& data) {
  using character::Mod_Player;
  core::bindReader(data, Mod_Player::NewItem, &ItemData::newItem);
  core::bindReader(data, Mod_Player::DiscardItem, &ItemData::delItem);
  core::bindReader(data, Mod_Player::UseItem, &ItemData::UpdateItem);
  core::bindReader(data, Mod_Player::MoveItem, &ItemData::SwapItem);
  core::bindReader(data, Mod_Player::ItemPostionChange, &ItemData::ItemPostionChange);
  core::bindReader(data, Mod_Player::RequestSortItem, &ItemData::SortItem);
}

}  // namespace items

namespace core {

std::shared_ptr<items::ItemData> Data::Item() { return createObject<items::ItemData>(); }

}  // namespace core
