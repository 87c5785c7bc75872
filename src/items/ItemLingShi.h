#pragma once

#include "items/ItemBase.h"

namespace items {

// A spirit stone; its record tells the family research it needs.
class ItemLingShi : public ItemBase {
 public:
  explicit ItemLingShi(int tableId) : ItemBase(tableId, LINGSHI_ITEM) {}
  int developLevel() const override { return ItemType::intField(config(), "developLevel"); }
  int developExp() const override { return ItemType::intField(config(), "developExp"); }
};

}  // namespace items
