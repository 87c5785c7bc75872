#pragma once

#include <string>

#include "core/CustomObject.h"

namespace activity {

// The timed activities' schedule of the game configuration (section `HuoDongs`, rows `HuoDong`
// with `id`, `name`, `opendays`, `opentimes`, `timeDesc`, `rewardDesc` as text). A row read
// once is kept with its added fields `opendaysStr`, `opentimesStr` and `opentimesMin`; an
// `opentimes` whose hour is not 0-23 or whose minute is not 0-59 reads as none.
class HuoDongType {
 public:
  // The row of the family war's sign-up.
  static constexpr int ID_SIGN = 3;

  // Binds the section; the rows read so far stay.
  static void init();
  // The activity's row with its added fields; every id without a row shares one empty record.
  static const core::CustomObject::Record& getHuoDone(int id);
  // "每日" for every day, else "周" and the day's word of a single day 1 (Monday) to 7; then
  // the hour and minute of `timeDesc` with "时" and "分".
  static std::string getActTime(const core::CustomObject::Record& row);
};

}  // namespace activity
