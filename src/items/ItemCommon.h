#pragma once

#include "items/ItemBase.h"

namespace items {

// A common item; its record tells the family research it needs.
class ItemCommon : public ItemBase {
 public:
  explicit ItemCommon(int tableId) : ItemBase(tableId, COMMON_ITEM) {}
  int developLevel() const override { return ItemType::intField(config(), "developLevel"); }
  int developExp() const override { return ItemType::intField(config(), "developExp"); }
};

}  // namespace items
