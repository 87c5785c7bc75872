#pragma once

#include "core/CustomObject.h"

namespace activity {

// The day chests of the login gift (section `LoginChests`, rows `LoginChest` by `level`, the
// day, with `level`, `costtype`, `costvalue`, `feisheng`; also `dayId`, `boxId` and `exp`
// copied from the first three).
class LoginChestsType {
 public:
  static void init();
  // The day's row, one record per day for the run; every day without a row shares one empty
  // record.
  static const core::CustomObject::Record& getLoginChest(int day);
};

}  // namespace activity
