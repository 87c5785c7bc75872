#pragma once

#include "items/PackBase.h"

namespace items {

// The warehouse's layout: the "WareHouse" symbol with 54 slots.
class WareHouse : public PackBase {
 public:
  WareHouse() : PackBase("WareHouse", WAREHOUSE_PAGE_SIZE) {}
};

}  // namespace items
