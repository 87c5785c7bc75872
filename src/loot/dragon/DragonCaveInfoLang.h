#pragma once

#include <string>

namespace loot {

// Texts of the dragon caves' records: names, requirements, prices and drops.
class DragonCaveInfoLang {
 public:
  static std::string CaveName();
  static std::string NeedLevel();
  static std::string OpenCost();
  static std::string Drop();
  static std::string ClipToOpen();
  static std::string ClipToEnter();
  static std::string LevelNoEnough();
  static std::string NoEnough();
  static std::string OpenConfirm();
  static std::string Money();
  static std::string Gold();
  static std::string UnKown();
  static std::string DragonNameSmall();
  static std::string DragonNameBig();
  static std::string DragonNameKing();
  static std::string OtherAward();
};

}  // namespace loot
