#pragma once

#include <string>

namespace progress {

// The texts of the research tips.
class QiShuLang {
 public:
  static std::string NotLearned();       // 3253
  static std::string CurrentEffect();    // 3254
  static std::string NextEffect();       // 3255
  static std::string NotOpen();          // 3256
  static std::string UpgradeNeeds();     // 3257
  static std::string LearnNeeds();       // 3258
  static std::string NeedLevel();        // 3259, "$<1>" the player level
  static std::string ResourcesNeeded();  // 3261
  static std::string BeadNeeded();       // 3262, behind a bead's element name
  static std::string TimeNeeded();       // 3263
  static std::string Level();            // 1546, behind a level number
};

}  // namespace progress
