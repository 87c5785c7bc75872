#pragma once

#include <vector>

#include "core/CustomObject.h"

namespace crafting {

// The spirit-stone equipment of the game configuration: every `SpiritStoneEquip` row of
// section `SpiritStoneEquips`, in row order.
class LingShiType {
 public:
  static void init();

  // level and stonenum as texts.
  static inline std::vector<core::CustomObject::Record> spiritStoneEquips;
};

}  // namespace crafting
