#pragma once

#include "core/CustomObject.h"

namespace family {

// The family settings of the game configuration: the `FamilyConfigs` and `FamilyPrays` rows,
// each read on its first lookup and kept, and the `Familybets` rows read at start. A key
// without a row gives an empty row, whose numbers read as 0.
class FamilyConfig {
 public:
  static void init();

  // id, level, costgold, applylevel, renamecost, resrate, exprate, logocost,
  // guardianLevelupNeedFmLevel, firstbuyIncensecost.
  static const core::CustomObject::Record& getFamilyconfig(int id = 0);
  // level, then itemI, numI, weightI for I from 0 to 9.
  static const core::CustomObject::Record& getFamilyPrays(int level = 0);
  // id, money, gold; null without such a row.
  static const core::CustomObject::Record* getFamilyBetByStep(int id);
};

}  // namespace family
