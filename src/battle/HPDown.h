#pragma once

#include "battle/HPNumber.h"

namespace battle {

// The number of a unit's damage: the library clip "HPDown" with RedDigit glyphs in _DownHp;
// "finish" at frame 21.
class HPDown : public HPNumber {
 public:
  HPDown();
};

}  // namespace battle
