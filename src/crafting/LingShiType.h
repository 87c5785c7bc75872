#pragma once

#include <vector>

#include "core/CustomObject.h"

namespace crafting {

// The spirit-stone equipment of the game configuration: every `SpiritStoneEquip` row of
// section `SpiritStoneEquips`, in row order.
class LingShiType {
 public:
  static void init();
  // The pet level at which hole `holeNum` (counted from 1) opens: the level of the first row
  // whose stonenum is that number; -1 when no row has it.
  static int getWhenOpenThisHole(int holeNum);

  // level and stonenum as texts.
  static inline std::vector<core::CustomObject::Record> spiritStoneEquips;
};

}  // namespace crafting
