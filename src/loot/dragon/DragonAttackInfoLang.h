#pragma once

#include <string>

namespace loot {

// Texts of the dragon attack styles: prices, shortages and drop counts.
class DragonAttackInfoLang {
 public:
  static std::string Gold();
  static std::string GoldLack();
  static std::string Lack();
  static std::string Cost();
  static std::string AwardNum0();
};

}  // namespace loot
