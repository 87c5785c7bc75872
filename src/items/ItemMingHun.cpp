#include "items/ItemMingHun.h"

namespace items {

ItemMingHun::ItemMingHun(int tableId) : ItemBase(tableId, MINGHUN_ITEM) { level(1); }

void ItemMingHun::applyRecord(const Record& record) {
  _bind = record.bind;
  _guid = record.guid;
  level(record.value);
}

void ItemMingHun::level(int value) {
  _level = value;
  setConfig(value);
  _ShopSaleValue = 0;
}

std::string ItemMingHun::icon() const { return ItemType::field(config(), "icon"); }

}  // namespace items
