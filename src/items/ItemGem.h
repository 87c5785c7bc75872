#pragma once

#include "items/ItemBase.h"

namespace items {

// A gem: it never takes a configuration record, and counts 0 until its record is read.
class ItemGem : public ItemBase {
 public:
  explicit ItemGem(int tableId) : ItemBase(tableId, GEM_ITEM) {}

 protected:
  void Init() override {}
};

}  // namespace items
