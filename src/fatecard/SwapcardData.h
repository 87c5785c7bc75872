#pragma once

namespace fatecard {

// The card-flipping room's model: the item that upgrades a soul, which the fate-card reader
// sets at start.
class SwapcardData {
 public:
  static inline int _upGradeItemId = 0;
};

}  // namespace fatecard
