#pragma once

#include "items/ItemBase.h"

namespace items {

// A quest item.
class ItemTask : public ItemBase {
 public:
  explicit ItemTask(int tableId) : ItemBase(tableId, TASK_ITEM) {}
};

}  // namespace items
