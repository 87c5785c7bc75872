#pragma once

#include <string>

namespace escort {

// Texts of the escort robbing battle and the escort windows' loading, read from the language
// table at every call.
class TakeBibleWarLang {
 public:
  // The battle's loading text.
  static std::string LoadInfo();
  // The award line: "$<1>" the coins, "$<2>" the reputation.
  static std::string Award();
  // The preparation window's loading text.
  static std::string LoadAssets();
};

}  // namespace escort
