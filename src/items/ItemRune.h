#pragma once

#include "items/ItemBase.h"

namespace items {

// A rune.
class ItemRune : public ItemBase {
 public:
  explicit ItemRune(int tableId) : ItemBase(tableId, RUNE_ITEM) {}
};

}  // namespace items
