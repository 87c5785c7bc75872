#pragma once

#include "core/CustomObject.h"

namespace family {

// The family levels of the game configuration (section `FamilyLevelUps`), each row read on its
// first lookup and kept; a level without a row gives an empty row.
class FamilyLevelConfig {
 public:
  static void init();

  // level, cliffordnum, clifforcost, clifforgift, gardianlevel, incense, levelupexp, saveexp,
  // maintainexp.
  static const core::CustomObject::Record& getFamilyLevelconfig(int level);
};

}  // namespace family
