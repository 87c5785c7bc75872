#pragma once

#include <vector>

namespace loot {

// One item a cave or an attack style can drop, as the drop previews list it.
struct DragonDropEntry {
  int type = 0;  // award kind: always an item
  int value = -1;  // the item table id
  bool isItem = true;
};
using DragonDropList = std::vector<DragonDropEntry>;

}  // namespace loot
