#pragma once

#include <string>

namespace progress {

// The texts of a research cell's action button.
class QiShuBoxLang {
 public:
  static std::string Upgrade();    // 712, a learned entry
  static std::string Learn();      // 3230, an entry at level 0
  static std::string Upgrading();  // 3231, while an upgrade runs
};

}  // namespace progress
