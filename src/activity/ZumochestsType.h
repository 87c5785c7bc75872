#pragma once

#include <string>
#include <vector>

#include "core/CustomObject.h"

namespace activity {

// The four chests of the month's login days (section `Zumochests`, rows `Zumochest` by `id`
// 0 to 3 with `id`, `boxid`, `zumonum`).
class ZumochestsType {
 public:
  static void init();
  // The chest's row, one record per id for the run; every id without a row shares one empty
  // record.
  static const core::CustomObject::Record& getZumochestsType(int id);
  // The item ids of the chest's pack, in pack order; none for a pack without items.
  static std::vector<std::string> getBoxIdItems(int id);
};

}  // namespace activity
