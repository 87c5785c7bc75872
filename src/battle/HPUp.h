#pragma once

#include "battle/HPNumber.h"

namespace battle {

// The number of a unit's healing: the library clip "HPUp" with GreenDigit glyphs in _UpHp;
// "finish" at frame 21.
class HPUp : public HPNumber {
 public:
  HPUp();
};

}  // namespace battle
