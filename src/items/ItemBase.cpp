/*
 * Creates items from table ids, keeps the player's own in a registry and reads the fields sent for
 * them. CreateItem picks a factory by item class, runs Init and gives out the next logic id;
 * GetItem, GetItemByGUID and DestroyItem then work on the registry alone. The name, colour, icon
 * and similar getters read the table row through config() on each call, so they come up empty once
 * an item is released.
 */
#include "items/ItemBase.h"

#include <utility>

#include "character/PlayerData.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/SubData.h"
#include "items/ItemBasicLang.h"
#include "items/ItemCommon.h"
#include "items/ItemEquip.h"
#include "items/ItemGem.h"
#include "items/ItemGlyph.h"
#include "items/ItemLingShi.h"
#include "items/ItemMingHun.h"
#include "items/ItemRune.h"
#include "items/ItemTask.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"

namespace items {

namespace {

struct ItemRegistry {
  // Counts every item created, registered or not, so an id is not used twice.
  int _itemLogicId = 0;
  // By logic id; entry 0 stays empty, a destroyed item's entry becomes empty.
  std::vector<ItemPtr> _itemList{nullptr};
};

ItemRegistry& state() { return core::RunContext::current().get<ItemRegistry>(); }

using Factory = ItemPtr (*)(int tableId);

template <class T>
ItemPtr make(int tableId) {
  return std::make_shared<T>(tableId);
}

struct ClassEntry {
  int classId;
  Factory factory;
};

// A class missing from this table can be neither created nor read from a buffer.
constexpr ClassEntry kClasses[] = {
    {ItemBase::EQUIP_ITEM, &make<ItemEquip>},     {ItemBase::GEM_ITEM, &make<ItemGem>},
    {ItemBase::COMMON_ITEM, &make<ItemCommon>},   {ItemBase::TASK_ITEM, &make<ItemTask>},
    {ItemBase::GLYPH_ITEM, &make<ItemGlyph>},     {ItemBase::RUNE_ITEM, &make<ItemRune>},
    {ItemBase::LINGSHI_ITEM, &make<ItemLingShi>}, {ItemBase::MINGHUN_ITEM, &make<ItemMingHun>},
};

Factory factoryOf(int classId) {
  for (const ClassEntry& entry : kClasses) {
    if (entry.classId == classId) return entry.factory;
  }
  return nullptr;
}

const ItemType::Record& emptyRecord() {
  static const ItemType::Record empty;
  return empty;
}

}  // namespace

std::optional<ItemBase::Record> ItemBase::readRecord(int classId, platform::ByteArray& buffer) {
  // An unknown class returns before anything is read, so the buffer position does not move.
  if (factoryOf(classId) == nullptr) return std::nullopt;
  Record record;
  // The order of the reads is the data layout: bind, guid, a value of 0 to 255 and, for equipment,
  // a gem count followed by that many integers.
  record.bind = buffer.readByte();
  record.guid = core::SubData::readGuid(buffer);
  record.value = buffer.readUnsignedByte();
  if (classId == EQUIP_ITEM) {
    const int holes = buffer.readUnsignedByte();
    for (int i = 0; i < holes; ++i) record.gems.push_back(buffer.readInt());
  }
  return record;
}

int ItemBase::getItemClass(int id) { return ItemType::getItemType(id); }

ItemPtr ItemBase::CreateItem(int id, bool isSelf) {
  const Factory factory = factoryOf(getItemClass(id));
  if (factory == nullptr) return nullptr;
  ItemPtr item = factory(id);
  item->Init();
  ItemRegistry& registry = state();
  item->_Id = ++registry._itemLogicId;
  // Only own items are registered, with the logic id as index. If items 1 and 3 are own and 2 is
  // not, the list grows to four entries and entry 2 stays null.
  if (isSelf) {
    registry._itemList.resize(static_cast<std::size_t>(item->_Id) + 1);
    registry._itemList[static_cast<std::size_t>(item->_Id)] = item;
  }
  return item;
}

void ItemBase::DestroyItem(const ItemPtr& item) {
  if (!item) return;
  auto& list = state()._itemList;
  const auto index = static_cast<std::size_t>(item->_Id);
  // An unregistered item has no entry or an empty one, so it is left alone; so is an item
  // destroyed before.
  if (index >= list.size() || list[index] != item) return;
  // Moving the pointer out empties the entry and keeps the item alive through release, even if the
  // argument refers to that very entry.
  const ItemPtr kept = std::move(list[index]);
  kept->release();
}

ItemPtr ItemBase::GetItem(int id) {
  const auto& list = state()._itemList;
  if (id <= 0 || static_cast<std::size_t>(id) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(id)];
}

ItemPtr ItemBase::GetItemByGUID(const std::string& guid) {
  // Scans the list in order of id and skips empty entries, so a guid lookup costs more than one by
  // id.
  for (const ItemPtr& item : state()._itemList) {
    if (item && item->_guid == guid) return item;
  }
  return nullptr;
}

void ItemBase::Init() {
  // Must come before the price is read, because config() gives an empty row until the item is
  // configured.
  setConfig();
  _ShopSaleValue = ItemType::intField(config(), "price");
  _countCur = 1;
}

void ItemBase::formatData(platform::ByteArray& buffer) {
  const std::optional<Record> record = readRecord(_classId, buffer);
  if (record) applyRecord(*record);
}

void ItemBase::applyRecord(const Record& record) {
  _bind = record.bind;
  _guid = record.guid;
  _countCur = record.value;
}

// Frees nothing: other holders keep a usable item whose table fields read as empty.
void ItemBase::release() { _configured = false; }

const ItemType::Record& ItemBase::config() const {
  return _configured ? ItemType::getItemInfoById(_tableId, _configLevel) : emptyRecord();
}

void ItemBase::place(int container, int slot) {
  _vectorType = container;
  _vectorPos = slot;
}

std::string ItemBase::name() const { return ItemType::field(config(), "name"); }

std::string ItemBase::color() const { return ItemType::field(config(), "color"); }

int ItemBase::rule() const { return ItemType::intField(config(), "rule"); }

int ItemBase::QualityType() const { return ItemType::intField(config(), "quality"); }

int ItemBase::formula() const { return ItemType::intField(config(), "formula"); }

std::string ItemBase::icon() const {
  // An icon field of "1001" gives the goods icon base address followed by "1001.jpg".
  return launcher::URI::goodsIconUrl() + ItemType::field(config(), "icon") + ".jpg";
}

bool ItemBase::canLevelUp() const {
  // A formula of -1 rules out levelling up, and without a Data instance there is no player level
  // to compare, so the answer is no.
  if (formula() == -1 || !core::Data::hasInstance()) return false;
  return core::Data::getInstance().player()->roleInfo.level >=
         ItemType::intField(config(), "levelUpNeedLevel");
}

int ItemBase::getBuyCondition(int kind) const {
  for (const BuyCondition& condition : shopBuyConditionArr) {
    if (condition.label == kind) return condition.data;
  }
  // No condition of that kind; BoxGrid relies on this being below zero.
  return -1;
}

std::string ItemBase::getShopSaleDes() const { return ItemBasicLang::shopSaleName(_ShopSaleType); }

}  // namespace items
