/*
 * Keeps a soul item's level and configuration row in step and holds its one tile. The constructor,
 * records and level changes all go through the level setter, and a tile is released before it is
 * replaced or dropped.
 */
#include "items/ItemMingHun.h"

#include "fatecard/hand/MaJiang.h"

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

std::shared_ptr<fatecard::MaJiang> ItemMingHun::GetMj(bool showLevelUp) {
  clearMaJiang();
  _mj = fatecard::MaJiang::GetMaJiang(*this, showLevelUp);
  return _mj;
}

void ItemMingHun::clearMaJiang() {
  if (!_mj) return;
  _mj->release();
  _mj.reset();
}

void ItemMingHun::release() {
  clearMaJiang();
  ItemBase::release();
}

}  // namespace items
