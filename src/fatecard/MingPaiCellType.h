#pragma once

#include "core/CustomObject.h"

namespace fatecard {

// The hand cells' soul kinds (section `Mingpaicells`, rows `Mingpaicell` by `id` with `id`,
// `resId`, `embedminghunType`, `embedminghunIndex`).
class MingPaiCellType {
 public:
  static void init();
  // The row of that id, read once and kept; ids without a row share one empty record.
  static const core::CustomObject::Record& getMingPaiCell(int id);
};

}  // namespace fatecard
