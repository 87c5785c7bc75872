#pragma once

#include <vector>

#include "core/CustomObject.h"

namespace crafting {

// The spirit-stone equipment of the game configuration: every `SpiritStoneEquip` row of
// section `SpiritStoneEquips`, in row order, kept for the run.
class LingShiType {
 public:
  // Holes per pet.
  static constexpr int MAX_LING_SHI_NUM = 5;

  static void init();
  // The pet level at which hole `holeNum` (counted from 1) opens: the level of the first row
  // whose stonenum is that number; -1 when no row has it.
  static int getWhenOpenThisHole(int holeNum);
  // level and stonenum as texts.
  static const std::vector<core::CustomObject::Record>& spiritStoneEquips();
};

}  // namespace crafting
