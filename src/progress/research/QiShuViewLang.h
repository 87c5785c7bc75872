#pragma once

#include <string>

namespace progress {

// The texts of the research window.
class QiShuViewLang {
 public:
  static std::string Loading();  // 3250
  // 900: the speed-up question and the running button's tip, with the minutes left.
  static std::string SpeedUp(int minutes);
  static std::string Yes();      // 17
  static std::string No();       // 18
  static std::string TuLingZhu();  // 3, before the earth-bead count
};

}  // namespace progress
