#pragma once

#include <string>

#include "core/CustomObject.h"

namespace activity {

// The four chests of the day's active value (section `Activitychests`, rows `Activitychest`
// by `id` 0 to 3 with `id`, `boxid`, `activavalue`, `des`).
class ActivitychestType {
 public:
  static void init();
  // The chest's row, one record per id for the run; every id without a row shares one empty
  // record.
  static const core::CustomObject::Record& getActivitychestType(int id);
  // The hover text of the chest's pack: one "name×count<br/>" line per item, then the silver
  // word, ":" and `money` unless it is "-1"; "" for a pack the configuration lacks.
  static std::string getActivityChestReward(int id);
};

}  // namespace activity
