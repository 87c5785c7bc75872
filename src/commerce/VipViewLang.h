#pragma once

#include <string>

namespace commerce {

// Texts of the VIP window.
class VipViewLang {
 public:
  // The loading text while the window's movie loads.
  static std::string Loading();
  // The cost line: "$<1>" the VIP experience still needed, "$<2>" the next level.
  static std::string NextLevel();
  // The cost line at the highest level.
  static std::string TopLevel();
  // The level text at level 0.
  static std::string NoLevel();
};

}  // namespace commerce
