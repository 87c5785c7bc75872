#pragma once

#include <string>

namespace battle {

// Texts of the arena battle, read from the language table at every call.
class SuperSportWarLang {
 public:
  // The award line: "$<1>" the coins, "$<2>" the reputation.
  static std::string Award();
  static std::string LoadInfo();
  // Words of the arena's report lines.
  static std::string You();
  static std::string Just();
  static std::string Coin();
  static std::string Ingot();
  static std::string Fram();
};

}  // namespace battle
