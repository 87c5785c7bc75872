#pragma once

#include "battle/HPNumber.h"

namespace battle {

// The number of a heavy hit: the library clip "BigHPDown" with BigRedDigit glyphs in _DownHp,
// running to the right of the anchor and standing on its line; "finish" at frame 24.
class BigHPDown : public HPNumber {
 public:
  BigHPDown();

 protected:
  // Each glyph overlaps the one before by a fifth of its width.
  void place(platform::DisplayObject& glyph, int index, double centre) const override;
};

}  // namespace battle
